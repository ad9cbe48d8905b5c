/*
 * Shows a cat's photos in five places and hands a tapped one to the editor. The pager turns places
 * into slot numbers, and its turns and the editor's signals lead back to the two update methods,
 * which read the record afresh.
 */
#include "game/notebook/syashin_pop.h"

namespace mewcrest {
namespace {

// The frames of a place's `waku`.
constexpr int holds_photo = 1;
constexpr int empty = 2;

}  // namespace

syashinPop::syashinPop(stage::Point at) : Leaf("syashinPop", "syasin_main", at) {
    name = "syashin";
    for (int place = 1; place <= per_page; ++place) {
        const std::string number = std::to_string(place);
        PhotoView photo(body().child<stage::Container>("photo_holder_" + number));
        // Rows 1 to 5 of basyoArr belong to the places, and the editor takes 6 and 7.
        photo.move_to(pro.tables.basyoArr[place]);
        places_.push_back({body().child<stage::Clip>("waku_" + number), std::move(photo)});
        on_click(body().child("photo_" + number), [this, place] { _photo_btn(place); });
    }
}

void syashinPop::show(int cat) {
    open_for(cat);
    album_updateS();
}

void syashinPop::put_away() {
    editor_.put_away();
    dismiss();
}

int syashinPop::serial_at(int place) const {
    // Place 3 on page 2 is slot (2 - 1) * 5 + 3 = 8.
    return pro.neko[cat()].syasin.slots()[pager_.item_at(place)].no;
}

void syashinPop::album_updateS() {
    int place = 0;
    for (auto& [waku, photo] : places_) {
        const int serial = serial_at(++place);
        waku.stop_at(serial != 0 ? holds_photo : empty);
        photo.show(cat(), serial);
    }
    // After a turn or a deletion the place may hold another photo, so the selection is dropped.
    erabu_waku_.visible = false;
    tourokuiti_updateS();
}

void syashinPop::tourokuiti_updateS() {
    const Photos& photos = pro.neko[cat()].syasin;
    // item_at(0) is the number just before the page's first item. On page 2 it is 5, so position 8
    // gives place 3, while position 3 gives -2 and hides the mark.
    const int place = photos.position_of(photos.registered()) - pager_.item_at(0);
    touroku_icon_.visible = place >= 1 && place <= per_page;
    if (touroku_icon_.visible) touroku_icon_.move_to(pro.tables.tourokuArr[place]);
}

void syashinPop::_photo_btn(int place) {
    const int serial = serial_at(place);
    if (!is_open() || serial == 0) return;
    erabu_waku_.visible = true;
    erabu_waku_.move_to(pro.tables.wakuArr[place]);
    editor_.open(cat(), serial);
}

}  // namespace mewcrest
