#pragma once

#include "common/text_replace.h"
#include "game/panels/popup.h"

namespace mewcrest {

/// The area popup ("into the island"): what an area is like, and the way there.
class simain_popup : public Popup {
public:
    static constexpr PopupFrames frames{.open = 12, .close = 13, .hidden = 19};

    /// `description` is the html template of its three lines. `on_next` gets the area; the popup stays up, for the
    /// curtain to cover. During the tutorial there is no way back.
    simain_popup(std::string description, std::function<void(int area)> on_next, std::function<void()> on_back);

    /// Opens it on an area, laid out with or without its ad.
    void show(int area);
    bool has_ad() const { return ad_.wanted(); }
    /// The map calls it once the popup stands and nothing covers it.
    void _start_adFeed() { ad_.start(); }
    void stop_ad() { ad_.stop(); }

private:
    stage::Clip& body_ = child<stage::Clip>("sima_main.simain_matome");
    stage::Clip& stage_icon_ = body_.child<stage::Clip>("stage_icon");
    stage::TextField& heading_ = body_.child<stage::TextField>("heading.label");
    stage::Node& back_btn_ = child("sima_main.back_btn");
    stage::Node& next_btn_ = child("sima_main.next_btn");
    TextReplace description_;
    PopupAd ad_{main.ad_feed, child("sima_main.ad1")};
    int area_ = 0;
};

/// The notice (osirase) that a food or a toy has come into stock.
class osirasePop : public Popup {
public:
    static constexpr PopupFrames frames{.open = 10, .close = 11, .hidden = 18};

    /// Puts item `monoNo` of row `typeNo` on sale.
    osirasePop(int typeNo, int monoNo);

    /// Opens it, laid out with or without its ad.
    void _start();

private:
    stage::Clip& body_ = child<stage::Clip>("_main.osirase_matome");
    stage::Node& back_btn_ = child("_main.back_btn");
    PopupAd ad_{main.ad_rectan, child("ad1")};
};

/// Asks for a review. Either answer ends the asking for good.
class review_popup : public Popup {
public:
    static constexpr PopupFrames frames{.open = 12, .close = 13, .hidden = 19};

    review_popup(std::function<void()> on_review, std::function<void()> on_decline);

private:
    void answer();
};

}  // namespace mewcrest
