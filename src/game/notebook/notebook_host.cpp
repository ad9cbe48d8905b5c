#include "game/notebook/notebook_host.h"

#include "game/naming/name_pop.h"
#include "game/notebook/album_pop.h"

namespace mewcrest {

NotebookHost::NotebookHost(GameScene& scene, Setup setup) : scene_(scene), setup_(setup) {
    // The notebook's page is the dearest drawing to paint for the first time: painted now, while the curtain is
    // closed, it is ready when the player first opens the notebook.
    main.stage().paint_ahead("AlbumPop", AlbumPop::frames.open);
}

void NotebookHost::open() {
    AlbumPop& album = album_pop();
    sound("popOn");
    album.open();
    scene_.hedder.clip.raise();
    album.syokika();
    scene_.stop_wide_banner();
}

void NotebookHost::force_close() {
    if (is_open()) album_pop_->close();
}

bool NotebookHost::is_open() const {
    return mewcrest::is_open(album_pop_);
}

void NotebookHost::step() {
    if (input_pop_ != nullptr) input_pop_->step();
}

name_pop& NotebookHost::input_pop() {
    if (input_pop_ == nullptr) {
        input_pop_ = &scene_.add_popup<name_pop>();
        on_renamed_ = input_pop_->renamed.connect([this](int cat) { renamed.emit(cat); });
    }
    return *input_pop_;
}

void NotebookHost::rename(int cat) {
    input_pop().ask(cat, name_pop::Use::rename);
}

AlbumPop& NotebookHost::album_pop() {
    if (album_pop_ == nullptr) {
        album_pop_ = &scene_.add_popup<AlbumPop>(scene_, *this);
        album_pop_->on_frame(setup_.banner_frame, [this] { scene_.ad_modosu(); });
        on_click(album_pop_->back_btn, [this] { _album_back(); });
    }
    return *album_pop_;
}

void NotebookHost::_album_back() {
    if (!album_pop_->on_list() || (setup_.closes_only_when_standing && !album_pop_->standing())) return;
    sound("popOff");
    album_pop_->close();
}

}  // namespace mewcrest
