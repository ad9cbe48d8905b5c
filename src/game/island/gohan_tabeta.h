#pragma once

#include "common/text_replace.h"
#include "game/panels/popup.h"

namespace mewcrest {

/// The meal's result ("it ate the food"): the fondness gained, the bonus in that, and where the fondness now stands.
class gohanTabeta : public Popup {
public:
    static constexpr PopupFrames frames{.open = 11, .close = 21, .hidden = 31};

    struct Figures {
        int gain = 0;
        int bonus = 0;
        int fondness = 0;
    };

    /// `on_back` is called as the player closes it.
    gohanTabeta(const CatRecord& cat, std::function<void()> on_back);

    /// Opens it, laid out with or without its ad. During the tutorial it has no back button yet.
    void show(const Figures& figures);
    void show_gain(int gain);
    void show_fondness(int fondness);

    /// Lays the note about the tutorial's bonus over the result. Answering it brings out the back button.
    void show_tutorial_note();
    /// Where a heart rises over the fondness counter, among the scene's popups.
    stage::Point over_counter() const;

    PopupAd ad{main.ad_feed2, child("_main.ad1")};

private:
    void tut_keikoku_back();

    const CatRecord& cat_;
    TextReplace tabetaRep_{child<stage::TextField>("_main.tabeta_matome.up_txt")};
    TextReplace sukinamonoRep_{child<stage::TextField>("_main.tabeta_matome.sukinamono")};
    stage::Container& counter_ = child<stage::Container>("_main.genbzai_natuki");
    stage::Node& back_btn_ = child("_main.back_btn");
    stage::Clip& note_ = child<stage::Clip>("_main.tut_keikoku");
};

}  // namespace mewcrest
