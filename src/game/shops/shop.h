#pragma once

#include <optional>

#include "game/my_scroll.h"
#include "game/panels/game_scene.h"
#include "game/shops/shop_dialog.h"

namespace mewcrest {

/// What the food shop and the toy shop have in common: a scrolling list (itiran) of articles, and the dialog in which
/// one is bought (koukan). Nothing is saved here: a purchase reaches the record with the scene's next save.
class Shop : public Popup {
public:
    static constexpr PopupFrames frames{.open = 11, .close = 21, .hidden = 31};

    /// It has begun to close.
    stage::Signal<> closed;

    /// One frame of the list's scrolling. The scene's loop calls it.
    void play_loop();

protected:
    /// `goods` is its row in the tables of names, prices and stock.
    Shop(GameScene& scene, std::string_view symbol, stage::Point at, int goods);

    /// Puts a row at the end of the list. All rows come before `start_scrolling`.
    template <typename Row, typename... Args>
    Row& add_row(Args&&... args) {
        Row& row = container_.emplace<Row>(std::forward<Args>(args)...);
        row.y = (row_count_++ + 0.5) * row.height();
        return row;
    }
    void start_scrolling(MyScroll::Type type);
    /// Registers a row's button. It answers a tap, not a drag, and only while the list is what the player is shown.
    void on_row_tap(stage::Node& button, std::function<void()> action);

    void open_shop();
    void close_shop();
    /// The list is open, with no purchase under way.
    bool browsing() const { return is_open() && !asking_; }

    int price_of(int article) const { return pro.tables.okaneArr[goods_][article]; }
    bool can_afford(int article) const { return pro.okane >= price_of(article); }
    /// Opens the buy dialog. `picture` is the article's frame there.
    void offer(int article, int picture, const Tables::Lines& description);
    /// The article has been paid for.
    virtual void deliver(int article) = 0;
    virtual void _no_btn();
    virtual void _back_btn();

    GameScene& scene_;
    stage::Container& itiran_ = child<stage::Container>("itiran");
    stage::Node& back_btn_ = itiran_.child("back_btn");
    ShopDialog koukan_pop_{itiran_.child<stage::Clip>("koukan_pop"), "koukan_matome", "yes_btn"};

private:
    /// Pays for the article on offer.
    void koukan_suru();
    void set_asking(bool asking);

    int goods_;
    stage::Container& container_ = itiran_.child<stage::Container>("_container");
    TextReplace kingakuRep_{koukan_pop_.body.child<stage::TextField>("kingaku"), pro.tables.kingaku_s_h};
    std::optional<MyScroll> myScroll_;
    int row_count_ = 0;
    /// The article in the buy dialog (yoyaku: reserved).
    int koukan_yoyaku_ = 0;
    bool asking_ = false;
};

}  // namespace mewcrest
