/*
 * Builds the page addresses for the slots and the interstitial, keeps the slots, and switches
 * between them and the overlays. A start of the full-screen ad or the app wall shuts the other
 * overlays and then pauses all slots; when either closes, its callback runs _adActiveAll, and
 * slots that are still wanted can come back. The slots in turn ask the manager whether an overlay
 * covers them, and report good pages to it.
 */
#include "system/ads/ad_manager.h"

#include "system/ads/appjisha.h"
#include "system/ads/zengamen.h"
#include "system/hub.h"

namespace mewcrest {
namespace {

constexpr int reload_sec = 60;
constexpr const char* rectangle_page = "_600_500.php";

// Joins the value as it is, without escaping, so callers must pass text that can stand in an
// address.
std::string field(const std::string& name, const std::string& value) {
    return "&" + name + "=" + value;
}

std::string field(const std::string& name, int value) {
    return field(name, std::to_string(value));
}

}  // namespace

AdManager::AdManager(Hub& main, MyClickManager& clicks, MySoundManager& sounds, const Overlays& overlays)
    : main_(main), clicks_(clicks), sounds_(sounds), adNG_(main) {
    // Ad::is_covered follows the pointers to the first two overlays without a null check, so both
    // are set before the interstitial brings in its first ad.
    useJishaZengamen();
    useJishaWall(overlays.wall_haikei, overlays.wall_close_btn, overlays.wall_title);
    useInterAdMC();
    interAdMC->set_triggers(overlays.interstitial);
}

void AdManager::useJishaZengamen(double haikei_alpha) {
    jishaZengamen_ = &main_.emplace<Zengamen>(main_, [this] { _adActiveAll(); });
    jishaZengamen_->set_alpha(haikei_alpha);
}

void AdManager::useJishaWall(std::string_view haikei, std::string_view close_btn, std::string_view title) {
    jishaWall_ =
        &main_.emplace<Appjisha>(main_, Appjisha::Pictures{haikei, close_btn, title}, [this] { _adActiveAll(); });
}

void AdManager::useInterAdMC() {
    interAdMC = &main_.emplace<InterAdMC>(main_, *this, clicks_, sounds_, page_url(rectangle_page));
}

bool AdManager::_is_disp_jishaZengamen() const {
    return jishaZengamen_->is_displayed();
}

// Closing an overlay resumes the banners, so in each start their pause comes last.
void AdManager::_start_jishaZengamen() {
    ++zengamenCnt;
    jishaZengamen_->_start();
    _stop_interAdMC();
    _stop_jishaWall();
    _adChudanAll();
}

void AdManager::_stop_jishaZengamen() {
    if (_is_disp_jishaZengamen()) jishaZengamen_->call_stop();
}

bool AdManager::_is_disp_jishaWall() const {
    return jishaWall_->is_displayed();
}

void AdManager::_start_jishaWall() {
    jishaWall_->_start();
    _stop_interAdMC();
    _stop_jishaZengamen();
    _adChudanAll();
}

void AdManager::_stop_jishaWall() {
    if (_is_disp_jishaWall()) jishaWall_->call_stop();
}

bool AdManager::_is_disp_interAdMC() const {
    return interAdMC->is_displayed();
}

bool AdManager::_start_interAdMC() {
    return interAdMC->_start();
}

void AdManager::_stop_interAdMC() {
    interAdMC->_stop();
}

Ad& AdManager::addFotter() {
    // add only makes the slot; _setDisplayFotter is what starts the load, through
    // _reload_sec_over.
    Ad& ad = add(page_url("_fotter.php"), {main_.displayWidth, Ad::edge_height});
    ad._setDisplayFotter();
    return ad;
}

Ad& AdManager::addHeader() {
    Ad& ad = add(page_url("_header.php"), {main_.displayWidth, Ad::edge_height});
    ad._setDisplayHeader();
    return ad;
}

Ad& AdManager::addRectangle(int width) {
    // Keeps the ratio of 600 to 500. Multiplying first matters in whole numbers: 301 gives 150500
    // / 600 = 250, while 500 / 600 alone would be 0.
    return add(page_url(rectangle_page, field("width", width)), {width, 500 * width / 600});
}

Ad& AdManager::addInFeed(int all_width, int icon_width, const std::string& bgcolor, const std::string& textcolor) {
    const std::string fields = field("icon_width", icon_width) + field("all_width", all_width) +
                               field("bgcolor", bgcolor) + field("textcolor", textcolor);
    return add(page_url("_feed.php", fields), {all_width, icon_width});
}

Ad& AdManager::addNativeWide(int width, const std::string& bgcolor, const std::string& textcolor) {
    const std::string fields = field("width", width) + field("bgcolor", bgcolor) + field("textcolor", textcolor);
    return add(page_url("_300_180.php", fields), {width, 90 * width / 150});
}

Ad& AdManager::addIcon(int width, const std::string& bgcolor) {
    const std::string fields = field("width", width) + field("bgcolor", bgcolor) + field("icon_no", 1);
    return add(page_url("_icon.php", fields), {width, width});
}

void AdManager::_adChudanAll() {
    for (Ad& ad : adArr_) ad._chudan();
}

void AdManager::_adActiveAll() {
    for (Ad& ad : adArr_) ad._onActive();
}

void AdManager::_adStopAll() {
    // A stopped slot is no longer wanted, so _adActiveAll leaves it hidden until its next _start.
    for (Ad& ad : adArr_) ad._stop();
}

std::string AdManager::page_url(const std::string& page, const std::string& fields) const {
    // The "?" goes with app_id, so whatever follows starts with "&": addRectangle(300) gives
    // app_id, then "&width=300", then "&v_no".
    return "http://" + main_.settings.domain + "/ad/" + Hub::appPrefix + "/" + Hub::appPrefix + page +
           "?app_id=" + std::to_string(main_.settings.appID) + fields + field("v_no", Hub::vNo);
}

Ad& AdManager::add(std::string url, platform::Size size) {
    // A deque doesn't move its elements when it grows at the end, so the Ad& handed out stays
    // valid, as does the this that the callbacks of each Ad hold.
    return adArr_.emplace_back(main_, *this, std::move(url), reload_sec, size);
}

}  // namespace mewcrest
