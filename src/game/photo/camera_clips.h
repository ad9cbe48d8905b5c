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
    void _satuei_mc_move(stage::Point finger);

    double pressed_at_ = 0;
    stage::Point pressed_on_;
    bool dragged_ = false;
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
    /// From `prepare` until the player has dealt with the photo.
    bool pending() const { return pending_; }

    void _start_adFeed();
    void _stop_adFeed() { ad_.stop(); }

private:
    static constexpr int asking_page = 1;
    static constexpr int saved_page = 2;

    void _syasin_hozon();
    void finish();

    stage::Clip& body_ = child<stage::Clip>("syashin_main");
    stage::TextField& bunsyo_ = body_.child<stage::TextField>("bunsyo");
    stage::Node& keep_ = body_.child("hozon_btn");
    stage::Node& discard_ = body_.child("suteru_back");
    stage::Node& ad_backing_ = body_.child("syasin_koukokuura");
    stage::Clip& card_ = body_.child<stage::Clip>("card");
    stage::Node& holder_ = body_.child("syasin_sitazi");
    TextReplace sentence_{bunsyo_};
    PhotoView photo_{body_.child<stage::Container>("syasin_sitazi.picture")};
    PopupAd ad_{main.ad_feed4, body_.child("ad1")};
    GetPhoto store_;

    double keep_delay_;
    int syasinNo_ = 0;
    int syasinMai_ = 0;
    double syasinTime_ = 0;
    bool pending_ = false;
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
