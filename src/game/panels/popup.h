#pragma once

#include <optional>
#include <vector>

#include "game/uses_main.h"

namespace mewcrest {

struct PopupFrames {
    /// It stands here, and only here do its answers count.
    int open = 0;
    /// Closing plays from here...
    int close = 0;
    /// ...to here, where it hides itself.
    int hidden = 0;
};

/// A clip that opens, stands, closes and hides. It starts hidden, and can be opened any number of times.
class Popup : public GameClip {
public:
    /// It has reached its open frame, or its last one.
    stage::Signal<> stood;
    stage::Signal<> vanished;

    /// Brings it to the front and plays it from frame 1.
    void open();
    void close();
    /// Hides it at once, without its closing frames or `vanished`.
    void dismiss();

    /// From `open` until `close`.
    bool is_open() const { return open_; }
    bool standing() const { return open_ && frame() == frames_.open; }

protected:
    Popup(std::string_view symbol, PopupFrames frames, stage::Point at = {});

    /// Registers a button that acts only while the popup stands.
    void on_answer(stage::Node& button, std::function<void()> action);

private:
    PopupFrames frames_;
    bool open_ = false;
};

/// For a popup that is made on first use.
inline bool is_open(const Popup* popup) {
    return popup != nullptr && popup->is_open();
}

/// The two layouts of a popup, one with room for an ad and one without: the frame that each of its clips shows,
/// where its parts stand and which of them show. Where a layout names no height for a part, the part stands where
/// it was drawn.
class AdLayout : private UsesMain {
public:
    static constexpr std::nullopt_t as_drawn = std::nullopt;

    AdLayout& frames(stage::Clip& clip, int with_ad, int without_ad);
    AdLayout& height(stage::Node& node, std::optional<double> with_ad, std::optional<double> without_ad);
    AdLayout& shown_with_ad(stage::Node& node);
    AdLayout& shown_without_ad(stage::Node& node);

    /// Asks whether ads have been loading, lays the parts out for the answer, and returns it.
    bool pick();
    void apply(bool with_ad) const;

private:
    struct Frames {
        stage::Clip* clip;
        int with_ad, without_ad;
    };
    struct Height {
        stage::Node* node;
        double with_ad, without_ad;
    };
    struct Shown {
        stage::Node* node;
        bool with_ad;
    };

    std::vector<Frames> frames_;
    std::vector<Height> heights_;
    std::vector<Shown> shown_;
};

/// A popup's ad, and the popup's layouts for it. Whether there is one is decided at each opening, so the layout never
/// changes under the player.
class PopupAd : private UsesMain {
public:
    PopupAd(Ad& slot, stage::Node& placeholder) : slot_(slot), placeholder_(placeholder) {}

    /// The popup describes its two layouts here once, when it is made.
    AdLayout layout;

    /// Asks whether ads have been loading, keeps the answer and lays the popup out for it.
    bool decide() { return wanted_ = layout.pick(); }
    bool wanted() const { return wanted_; }

    /// Shows the ad over its placeholder, if it is wanted and the popup's scene is not being left.
    void start(bool reloading = false);
    void stop() { slot_._stop(); }

private:
    Ad& slot_;
    stage::Node& placeholder_;
    bool wanted_ = false;
};

}  // namespace mewcrest
