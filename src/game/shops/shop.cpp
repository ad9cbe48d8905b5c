/*
 * Carries a purchase from the tap on a row to its delivery. offer notes the article and sets
 * asking_, and the dialog's yes button has koukan_suru take the money and call the subclass's
 * deliver. While asking_ is true the list neither scrolls nor answers taps, and the base back
 * button does nothing. A subclass has to call start_scrolling before play_loop runs or a row is
 * tapped, since both use myScroll_.
 */
#include "game/shops/shop.h"

namespace mewcrest {

Shop::Shop(GameScene& scene, std::string_view symbol, stage::Point at, int goods)
    : Popup(symbol, frames, at), scene_(scene), goods_(goods) {
    on_click(back_btn_, [this] { _back_btn(); });
    on_click(koukan_pop_.yes_btn, [this] { koukan_suru(); });
    on_click(koukan_pop_.no_btn, [this] { _no_btn(); });
}

void Shop::play_loop() {
    if (!asking_) myScroll_->play_loop();
}

void Shop::start_scrolling(MyScroll::Type type) {
    myScroll_.emplace(container_, MyScroll::BarParts::in(itiran_), type).run();
}

void Shop::on_row_tap(stage::Node& button, std::function<void()> action) {
    main.myClickManager.addEventListener(button, [this, action = std::move(action)](const TouchEvent& click) {
        if (browsing() && myScroll_->is_tap(click)) action();
    });
}

void Shop::open_shop() {
    koukan_pop_.lay_out();
    sound("popOn");
    open();
}

void Shop::close_shop() {
    close();
    closed.emit();
}

void Shop::offer(int article, int picture, const Tables::Lines& description) {
    koukan_yoyaku_ = article;
    kingakuRep_.replace({{"AAAAAAAA", MyUtil::Han2Zen(price_of(article))}});
    koukan_pop_.show(picture, pro.tables.monolistArr[goods_][article], description);
    set_asking(true);
}

void Shop::koukan_suru() {
    const int article = koukan_yoyaku_;
    set_asking(false);
    if (!can_afford(article)) {
        refuse();
        scene_.hukidasi_dasu("お金が足りない");
        koukan_pop_.stop_ad();
        return;
    }
    sound(SoundMaster::SE_BUY);
    // Paid before deliver runs, so an override that redraws prices sees the new balance.
    pro.okane -= price_of(article);
    pro.newkesu[goods_][article] = 1;
    scene_.hedder.show_money(pro.okane);
    scene_.hedder.spin_coin();
    koukan_pop_.hide();
    deliver(article);
}

void Shop::_no_btn() {
    sound("popOff");
    koukan_pop_.hide();
    set_asking(false);
}

void Shop::_back_btn() {
    if (!browsing()) return;
    sound("popOff");
    close_shop();
}

void Shop::set_asking(bool asking) {
    asking_ = asking;
    set_greyed(back_btn_, asking);
}

}  // namespace mewcrest
