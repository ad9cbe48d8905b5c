#pragma once

#include <deque>

#include "system/ads/ad.h"
#include "system/ads/ad_ng.h"
#include "system/ads/inter_ad_mc.h"

namespace mewcrest {

class Appjisha;
class Zengamen;

/// Owns the game's advertising: the banner slots, and three overlays of which at most one shows, with every banner
/// paused meanwhile. The overlays are children of the hub, so the manager must last as long as the hub is running.
///
/// "Jisha" is the maker's own company, and "zengamen" is full screen.
class AdManager {
public:
    /// What the overlays are made with: the library symbols of the app wall's background, close button and title, and
    /// the interstitial's triggers.
    struct Overlays {
        std::string_view wall_haikei;
        std::string_view wall_close_btn;
        std::string_view wall_title;
        InterAdMC::Triggers interstitial;
    };

    /// Starts fetching the NG list, then makes the three overlays in this order: the full-screen ad, which begins to
    /// load its page, the app wall, and the interstitial, whose first ad begins to load.
    AdManager(Hub& main, MyClickManager& clicks, MySoundManager& sounds, const Overlays& overlays);

    /// Made by the constructor, as are the other two overlays.
    InterAdMC* interAdMC = nullptr;
    /// How often the full-screen ad was started. The title shows it only at 0.
    int zengamenCnt = 0;

    /// The ad check (sinsa: review): some ad page has loaded well in this run, so popups leave room for ads.
    bool sinsaCheck() const { return checkOKFlg_; }
    void note_good_page() { checkOKFlg_ = true; }
    const AD_NG& adNG() const { return adNG_; }

    bool _is_disp_jishaZengamen() const;
    void _start_jishaZengamen();
    void _stop_jishaZengamen();

    bool _is_disp_jishaWall() const;
    void _start_jishaWall();
    void _stop_jishaWall();

    bool _is_disp_interAdMC() const;
    /// True when it is shown.
    bool _start_interAdMC();
    /// Leaves the banners paused.
    void _stop_interAdMC();

    /// The footer and the header are placed and begin to load at once. The other slots wait for a placeholder.
    Ad& addFotter();
    Ad& addHeader();
    Ad& addRectangle(int width = 600);
    /// Colours are six hexadecimal digits.
    Ad& addInFeed(int all_width = 420, int icon_width = 100, const std::string& bgcolor = "FFFFFF",
                  const std::string& textcolor = "000000");
    Ad& addNativeWide(int width = 150, const std::string& bgcolor = "000000", const std::string& textcolor = "FFFFFF");
    Ad& addIcon(int width = 100, const std::string& bgcolor = "000000");

    /// Pause, resume and stop every banner.
    void _adChudanAll();
    void _adActiveAll();
    void _adStopAll();

private:
    void useJishaZengamen(double haikei_alpha = 0.6);
    void useJishaWall(std::string_view haikei, std::string_view close_btn, std::string_view title);
    void useInterAdMC();
    /// `fields` go between the app's number and its version, each with its leading "&".
    std::string page_url(const std::string& page, const std::string& fields = "") const;
    Ad& add(std::string url, platform::Size size);

    Hub& main_;
    MyClickManager& clicks_;
    MySoundManager& sounds_;
    AD_NG adNG_;
    bool checkOKFlg_ = false;
    Zengamen* jishaZengamen_ = nullptr;
    Appjisha* jishaWall_ = nullptr;
    std::deque<Ad> adArr_;
};

}  // namespace mewcrest
