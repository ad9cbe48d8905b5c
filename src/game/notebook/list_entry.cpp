/*
 * Fills one line of the list from a cat's record, clearing what the line showed for the cat
 * before.
 */
#include "game/notebook/list_entry.h"

#include "common/my_util.h"
#include "game/notebook/detail_page.h"

namespace mewcrest {

void ListEntry::show(int cat) {
    stock_.remove_children();
    photo_.clear();
    // This must come before the record is read, since a number past cat_count has none to show.
    waku_.visible = cat <= cat_count;
    if (!waku_.visible) return;

    const CatRecord& record = pro.neko[cat];
    neko_name_.set_text(record.name);
    deai_kaisu_.set_text(MyUtil::Han2Zen(record.deattakaisu));
    neko_natsuki_.set_text(fondness_counter(record));

    // A cat not yet met gets serial 0 whatever its record holds, so only the dummy shows. A cat
    // that was met shows its registered photo, or the stock picture if the serial is 0.
    const int serial = record.deai ? record.syasin.registered() : 0;
    dummy_.visible = !record.deai;
    photo_ura_.visible = serial != 0;
    if (serial != 0) {
        photo_.show(cat, serial);
    } else if (record.deai) {
        show_stock_picture(record.no);
    }
}

void ListEntry::show_stock_picture(int no) {
    auto& picture = stock_.emplace<stage::Picture>(stock_.stage(), main.bitmapDataMaster.getNekoBitMapData(no));
    picture.name = "neko_" + std::to_string(no);
}

}  // namespace mewcrest
