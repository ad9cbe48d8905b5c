#pragma once

#include "common/text_replace.h"
#include "game/panels/popup.h"
#include "game/photo/photo_view.h"

namespace mewcrest {

/// The viewfinder (waku: frame). It follows a drag, and a press that never became one is a tap.
class camera_no_waku : public GameClip {
public:
    explicit camera_no_waku(std::function<void()> on_tap);

private:
    /// The finger, while shooting (satuei).
    void _satuei_mc_down(stage::Point finger);
    void _satuei_mc_move(stage::Point finger);
    void _satuei_mc_up() const;

    std::function<void()> on_tap_;
    /// When and where the finger came down, and whether it has dragged since.
    double cameraDown_ = 0;
    stage::Point pressed_on_;
    bool camera_move_ = false;
};

/// Shows the photo just taken, to keep (touroku) or discard, and then to share. The photo is already stored, so
/// keeping only confirms it.
class syasin_touroku : public Popup {
public:
    static constexpr PopupFrames frames{.open = 12, .close = 13, .hidden = 19};

    syasin_touroku(std::string share_prefix, double keep_delay);

    /// Takes a new photo while the flash is still going. `caption` says who is in it.
    void prepare(int cat, int serial, std::string_view caption);
    /// Opens on it, laid out with or without the ad.
    void _start();
    /// Its ad stays away for as long as another popup's has the screen.
    void set_covered(bool covered);
    bool covered() const { return covered_; }

private:
    static constexpr int asking_page = 1;
    static constexpr int saved_page = 2;

    void _start_adFeed();
    void _stop_adFeed() { ad_.stop(); }
    /// Keep (hozon) and discard (suteru), and then the saved page's two buttons.
    void _syasin_hozon();
    void _suteru_back();
    void _syasin_back();
    void _syasin_twitter();

    stage::Clip& body_ = child<stage::Clip>("syashin_main");
    stage::TextField& bunsyo_ = body_.child<stage::TextField>("bunsyo");
    stage::Node& keep_ = body_.child("hozon_btn");
    stage::Node& discard_ = body_.child("suteru_back");
    stage::Node& back_ = body_.child("back_btn");
    stage::Node& share_ = body_.child("twitter_btn");
    stage::Node& ad_backing_ = body_.child("syasin_koukokuura");
    stage::Clip& card_ = body_.child<stage::Clip>("card");
    stage::Node& holder_ = body_.child("syasin_sitazi");
    TextReplace sentence_{bunsyo_};
    PhotoView photo_{body_.child<stage::Container>("syasin_sitazi.picture")};
    PopupAd ad_{main.ad_feed4, body_.child("ad1")};
    GetPhoto store_;

    std::string share_prefix_;
    double keep_delay_;
    /// The photo's cat and serial, and when it was taken.
    int syasinNo_ = 0;
    int syasinMai_ = 0;
    double syasinTime_ = 0;
    bool covered_ = false;
};

/// The can't-take (torenai) bubble beside the camera button.
class torenaiPhoto : public Popup {
public:
    static constexpr PopupFrames frames{.open = 9, .close = 10, .hidden = 16};

    torenaiPhoto() : Popup("torenaiPhoto", frames, {97.5, 133.15 - Main::getInstance().margin()}) {
        name = "torenai_photo";
        touchable = false;
    }

    void say() {
        sound("kokoro");
        open();
        if (!until_close_.running()) until_close_.start(main.seconds(1.5));
    }
    void step() {
        if (until_close_.step()) close();
    }

private:
    Countdown until_close_;
};

}  // namespace mewcrest
