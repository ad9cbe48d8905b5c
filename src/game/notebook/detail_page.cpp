/*
 * Fills a sheet from one cat's record and opens two further pages over it. show sets cat_, from
 * which the buttons, the rename listener and both pages then work. The food and photo pages are
 * made in the popup's _main on first use and kept, and while either is open on_top holds back the
 * sheet's buttons.
 */
#include "game/notebook/detail_page.h"

#include "game/notebook/gohanw_pop.h"
#include "game/notebook/syashin_pop.h"

namespace mewcrest {
namespace {

// The frames of `syasin_no`.
constexpr int without_photo = 1;
constexpr int with_photo = 2;

}  // namespace

std::string fondness_counter(const CatRecord& cat) {
    return std::to_string(cat.natsuki) + "/" + (cat.deai ? std::to_string(cat.natukilimit) : "???");
}

// setup_ is declared first, so it is filled before sheet_ and the fields that are found through
// it.
DetailPage::DetailPage(NotebookHost& host, Setup setup) : setup_(std::move(setup)) {
    on_button("back_btn", setup_.on_back);
    on_button("gohan_miru", [this] { _gohan_miru(); });
    on_button("syasin_miru", [this] { _syousai_miru(); });
    on_button("photo_s", [this] { _syousai_miru(); });
    on_button("coll_name", [this, &host] { _coll_name(host); });
    on_renamed_ = host.renamed.connect([this](int cat) {
        if (cat == cat_) show_name();
    });
}

void DetailPage::show(int cat) {
    cat_ = cat;
    const CatRecord& record = pro.neko[cat];
    syousai_neko_.stop_at(cat);
    show_name();
    kobetu_seikaku_.set_text("性格：" + record.seikaku);
    kobetu_zikan_.set_text(record.zikan);
    neko_natsuki_.set_text(fondness_counter(record));

    // Until the cat is fully fond, the stranger's lines are shown instead of its own.
    const auto& lines = pro.tables.profN[record.fully_fond() ? cat : Tables::stranger_profile];
    profRep_.replace({{"AAAAAAAAA", lines[1]}, {"BBBBBBBBB", lines[2]}, {"CCCCCCCCC", lines[3]}});

    // The calls below only add icons, so those of the cat shown before have to go first.
    icons_.remove_children();
    show_discoveries(record.gohan, "gohanS", &RevealSpots::gohan);
    show_discoveries(record.nawabari, "nawabariS", &RevealSpots::nawabari);
    show_discoveries(record.omotya, "omotyaS", &RevealSpots::omotya);
    show_registered_photo();
}

void DetailPage::put_leaves_away() {
    if (gohan_ != nullptr) gohan_->put_away();
    if (syashin_ != nullptr) syashin_->put_away();
}

void DetailPage::on_button(std::string_view button, std::function<void()> action) {
    // Checked at each click, because a page may have opened since the button was registered.
    on_click(sheet_.child(button), [this, action = std::move(action)] {
        if (on_top()) action();
    });
}

bool DetailPage::on_top() const {
    return setup_.popup.is_open() && !is_open(gohan_) && !is_open(syashin_);
}

void DetailPage::show_discoveries(const OneBased<Reveal>& entries, std::string_view icon,
                                  Tables::Points RevealSpots::*spots) {
    for (int index = 1; index <= entries.count(); ++index) {
        const Reveal& entry = entries[index];
        if (entry.no == 0) continue;
        // spots is a pointer to a member that picks the matching list out of setup_.spots, so one
        // function serves all three kinds.
        const stage::Point at =
            setup_.spots != nullptr ? (setup_.spots->*spots)[index] : stage::Point{entry.x, entry.y};
        if (entry.flag) {
            icons_.add_symbol(icon, at).stop_at(entry.no);
            continue;
        }
        auto& question = icons_.emplace<stage::Picture>(icons_.stage(), main.bitmapDataMaster.getgatenaIcon());
        question.name = "syousaiHatena";
        // Puts the picture's middle on the point: with its centre at 20, 20 and the point at 100,
        // 50, it moves to 80, 30.
        question.move_to(at - question.local_bounds().center());
    }
}

void DetailPage::show_registered_photo() {
    // A serial of 0 means that no photo is registered.
    const int serial = pro.neko[cat_].syasin.registered();
    syasin_no_.stop_at(serial != 0 ? with_photo : without_photo);
    photo_.show(cat_, serial);
}

void DetailPage::_coll_name(NotebookHost& host) const {
    sound("click");
    host.rename(cat_);
}

void DetailPage::_gohan_miru() {
    if (gohan_ == nullptr) gohan_ = &body().emplace<gohanwPop>(setup_.food_page_at);
    gohan_->show(cat_);
}

void DetailPage::_syousai_miru() {
    if (syashin_ == nullptr) {
        syashin_ = &body().emplace<syashinPop>(setup_.photo_page_at);
        // Connected only when the page is made, so the listener isn't added twice. Leaving the
        // page reads the registered photo again, in case it has changed.
        on_photos_left_ = syashin_->left.connect([this] { show_registered_photo(); });
    }
    if (!setup_.keeps_photo_page) syashin_->rewind();
    syashin_->show(cat_);
}

}  // namespace mewcrest
