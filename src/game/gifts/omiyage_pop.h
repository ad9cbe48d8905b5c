#pragma once

#include "common/text_replace.h"
#include "game/panels/game_scene.h"

namespace mewcrest {

/// Shows what was picked up and the money that was in it. The scene's wide banner rests while it is up.
class omiyagePop : public Popup {
public:
    static constexpr PopupFrames frames{.open = 10, .close = 11, .hidden = 18};

    struct Find {
        int kind = 0;
        FindType type = FindType::gift;
        /// The cat that left it. Only a gift shows its face.
        int owner = 0;
        double amount = 0;
    };
    /// When the back button answers.
    enum class Back { at_once, once_standing };

    omiyagePop(GameScene& scene, Back back);

    void show(const Find& find);

private:
    void re_name(const Find& find);
    void _twitter_btn();
    void _omiyage_back();

    GameScene& scene_;
    stage::Clip& body_ = child<stage::Clip>("_main");
    stage::Clip& midasi_ = body_.child<stage::Clip>("midasi");  ///< The headline.
    stage::Clip& touroku_ = body_.child<stage::Clip>("touroku");
    stage::Container& upper_ = body_.child<stage::Container>("omiyage_matome_ue");
    stage::TextField& omiyage_name_ = upper_.child<stage::TextField>("omiyage_name");
    stage::TextField& nakami_name_ = upper_.child<stage::TextField>("nakami_name");  ///< The contents.
    stage::Clip& omiyage_mono_ = upper_.child<stage::Clip>("omiyage_mono");          ///< The picture.
    /// Says whether the contents came out of a gift (miyage) or a dropped item (otosi).
    stage::TextField& miyageorotosi_ = upper_.child<stage::TextField>("miyageorotosi");
    const std::string gift_wording_ = miyageorotosi_.text();
    stage::Container& face_ = upper_.child<stage::Container>("face");
    TextReplace profRep_{upper_.child<stage::TextField>("get_kane")};
    PopupAd ad_{main.ad_rectan, child("ad1")};
};

}  // namespace mewcrest
