#pragma once

#include "game/panels/popup.h"

namespace mewcrest {

/// The plaza (hiroba) dialog: asks whether to go there, or whether to go back to the map.
class hirobainPop : public Popup {
public:
    static constexpr PopupFrames frames{.open = 12, .close = 13, .hidden = 19};
    /// In the order of the headline's frames.
    enum class Question { enter = 1, leave };

    /// On yes the dialog stays up, for the curtain to cover.
    hirobainPop(Question question, std::function<void()> on_yes, std::function<void()> on_no);

    /// Opens it, laid out with or without its ad.
    void ask();

private:
    stage::Clip& midasi_ = child<stage::Clip>("hiroba_in.midasi");
    stage::Node& yes_ = child("hiroba_in.yes_btn");
    stage::Node& no_ = child("hiroba_in.no_btn");
    PopupAd ad_{main.ad_rectan_300, child("ad1")};
};

/// Tells a player who has no friends yet what the plaza is for. Nothing closes it.
class setumeiH : public Popup {
public:
    setumeiH() : Popup("setumeiH", hirobainPop::frames, {199, 200}) { touchable = false; }
};

/// The same kind of note about the island. No visit shows it at present.
class setumeiM : public Popup {
public:
    setumeiM() : Popup("setumeiM", hirobainPop::frames, {202.95, 135.15}) { touchable = false; }
};

}  // namespace mewcrest
