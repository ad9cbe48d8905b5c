#pragma once

#include <optional>
#include <vector>

#include "game/notebook/detail_page.h"
#include "game/notebook/list_entry.h"
#include "game/notebook/pager.h"

namespace mewcrest {

/// The cat notebook: the list of all cats, four to a page, from which each known cat's detail page opens.
class AlbumPop : public Popup {
public:
    static constexpr PopupFrames frames{.open = 13, .close = 21, .hidden = NotebookHost::shut};
    static constexpr int per_page = 4;

    AlbumPop(GameScene& scene, NotebookHost& host);

    stage::Node& back_btn = child("_main.album_main.back_btn");

    /// Resets (syokika) it to the first page of the list.
    void syokika();
    /// It is open, and no cat's page is.
    bool on_list() const { return is_open() && (syousai_ == nullptr || !syousai_->visible); }

private:
    void album_update();
    /// Whether the entries and arrows act now. Refuses them during the tutorial.
    bool accept_touch() const;
    void _waku_btn(int place, const stage::Node& waku);
    void open_detail(int cat);
    /// Back (modoru) from the detail page.
    void _syousai_modoru();

    GameScene& scene_;
    NotebookHost& host_;
    stage::Container& body_ = child<stage::Container>("_main");
    stage::Container& list_ = body_.child<stage::Container>("album_main");
    std::vector<ListEntry> entries_;
    Pager pager_{list_, cat_count, per_page, [this] { return accept_touch(); }, [this] { album_update(); }};
    /// The detail page and its sheet, made on first use.
    std::optional<DetailPage> detail_;
    stage::Clip* syousai_ = nullptr;
    stage::Handle on_renamed_ = host_.renamed.connect([this](int) { album_update(); });
};

}  // namespace mewcrest
