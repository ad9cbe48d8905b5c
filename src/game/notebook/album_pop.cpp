/*
 * Switches one popup between the list of cats and a single cat's page. A click on an entry passes
 * accept_touch, the pager turns its place into a cat, and open_detail shows that cat if it has
 * been met. While the sheet is visible on_list is false, which keeps the entries still until
 * _syousai_modoru hides it.
 */
#include "game/notebook/album_pop.h"

namespace mewcrest {
namespace {

constexpr stage::Point detail_page_at{429.8, 305.45};
constexpr stage::Point leaves_at{-1.6, -203.75};

}  // namespace

AlbumPop::AlbumPop(GameScene& scene, NotebookHost& host)
    : Popup("AlbumPop", frames, {-226.25, -100}), scene_(scene), host_(host) {
    name = "album_pop";
    for (int place = 1; place <= per_page; ++place) {
        auto& waku = list_.child<stage::Container>("waku_" + std::to_string(place));
        entries_.emplace_back(waku);
        on_click(waku, [this, place, &waku] { _waku_btn(place, waku); });
    }
}

void AlbumPop::syokika() {
    if (detail_) {
        detail_->put_leaves_away();
        syousai_->visible = false;
    }
    pager_.rewind();
    album_update();
}

void AlbumPop::album_update() {
    int place = 0;
    // Places count from 1, so place is raised before it is used.
    for (ListEntry& entry : entries_) entry.show(pager_.item_at(++place));
}

bool AlbumPop::accept_touch() const {
    // Only the tutorial gives a refusal; a click under an open detail page is dropped silently.
    if (!pro.tutEnd) refuse();
    return pro.tutEnd && on_list();
}

void AlbumPop::_waku_btn(int place, const stage::Node& waku) {
    if (!accept_touch()) return;
    const int cat = pager_.item_at(place);
    if (pro.neko[cat].deai) return open_detail(cat);
    refuse();
    scene_.hukidasi_dasu("まだ出会ったこと無い");
    scene_.hukidasi.stand_over(waku.stage_bounds());
}

void AlbumPop::open_detail(int cat) {
    sound("page");
    if (!detail_) {
        // The sheet has to exist first, as DetailPage looks up its children while it is built.
        syousai_ = &body_.add_symbol("syousaiPop", detail_page_at);
        syousai_->name = "syousai";
        detail_.emplace(host_, DetailPage::Setup{.popup = *this,
                                                 .sheet = *syousai_,
                                                 .food_page_at = leaves_at,
                                                 .photo_page_at = leaves_at,
                                                 .on_back = [this] { _syousai_modoru(); }});
    }
    raise();
    syousai_->visible = true;
    detail_->show(cat);
}

void AlbumPop::_syousai_modoru() {
    sound("page");
    syousai_->visible = false;
    album_update();
    // open_detail raised the notebook, so the header is brought to the front again.
    scene_.hedder.clip.raise();
}

}  // namespace mewcrest
