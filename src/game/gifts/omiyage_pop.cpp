/*
 * Fills one reusable popup with a find and keeps two ads out of each other's way. `show` stops the
 * wide banner, settles the rectangle ad and the texts, and only then opens. The rectangle ad
 * starts on the open frame and stops on the way back; the banner returns on the hidden frame.
 */
#include "game/gifts/omiyage_pop.h"

#include <sstream>

namespace mewcrest {
namespace {

/// The rows of the table of finds.
constexpr int name_row = 1;
constexpr int contents_row = 2;

/// With decimals only if it has any.
std::string plain_number(double amount) {
    // The stream's default format drops trailing zeros: 150.0 gives "150" and 2.5 gives "2.5".
    // Twelve digits keep amounts below a million million out of exponent form.
    std::ostringstream text;
    text.precision(12);
    text << amount;
    return text.str();
}

}  // namespace

omiyagePop::omiyagePop(GameScene& scene, Back back) : Popup("omiyagePop", frames), scene_(scene) {
    name = "omiyage_pop";
    ad_.layout.frames(body_, 1, 2);
    on_click(body_.child("omiyage_matome_tyuukan.twitter_btn"), [this] { _twitter_btn(); });
    on_click(body_.child("back_btn"), [this, back] {
        if (back == Back::at_once || standing()) _omiyage_back();
    });
    on_frame(frames.open, [this] {
        ad_.start();
        touroku_.play_from(1);
    });
    on_frame(frames.hidden, [this] { scene_.ad_modosu(); });
}

void omiyagePop::show(const Find& find) {
    scene_.stop_wide_banner();
    ad_.decide();
    re_name(find);
    open();
}

void omiyagePop::re_name(const Find& find) {
    const bool gift = find.type == FindType::gift;
    midasi_.stop_at(gift ? 1 : 2);
    // The field's own text was saved at construction, because a dropped item overwrites it here.
    miyageorotosi_.set_text(gift ? gift_wording_ : "落し物の中からでてきたもの");
    face_.remove_children();
    if (gift) face_.add_symbol("nekoMitakoto" + std::to_string(find.owner));

    omiyage_name_.set_text(pro.tables.omiyageArr[name_row][find.kind]);
    nakami_name_.set_text(pro.tables.omiyageArr[contents_row][find.kind]);
    omiyage_mono_.stop_at(find.kind);
    profRep_.replace({{"AAA", plain_number(find.amount)}});
}

void omiyagePop::_twitter_btn() {
    main.share(omiyage_name_.text() + "を拾った！\n中には" + nakami_name_.text() + "が入っていたよ！");
}

void omiyagePop::_omiyage_back() {
    close();
    ad_.stop();
    sound("popOff");
}

}  // namespace mewcrest
