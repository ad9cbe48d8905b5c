#pragma once

#include "common/text_replace.h"
#include "game/panels/popup.h"

namespace mewcrest {

/// A dialog over a shop's list that shows one article (syouhin) and asks about it, with room for an ad.
class ShopDialog : private UsesMain {
public:
    /// `body` and `yes` name those two of its parts.
    ShopDialog(stage::Clip& dialog, std::string_view body, std::string_view yes);

    stage::Container& body;
    stage::Clip& yes_btn;
    stage::Node& no_btn;

    /// Picks the layout with the ad or the one without.
    void lay_out();
    bool has_ad() const { return ad_.wanted(); }

    /// `picture` is a frame of the article picture.
    void show(int picture, std::string_view name, const Tables::Lines& description);
    void hide();
    void stop_ad() { ad_.stop(); }

private:
    stage::Clip& dialog_;
    stage::Clip& syouhin_ = body.child<stage::Clip>("syouhin");
    stage::TextField& sina_name_ = body.child<stage::TextField>("sina_name");
    TextReplace profRep_{body.child<stage::TextField>("shop_prof")};
    PopupAd ad_{main.ad_feed, dialog_.child("ad1")};
};

}  // namespace mewcrest
