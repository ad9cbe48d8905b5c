#pragma once

#include "game/panels/picture_slot.h"
#include "game/panels/popup.h"
#include "stage/text_field.h"

namespace mewcrest {

/// What the registration popup and the befriended popup share: a card with a cat's big picture and name, a button to
/// tell the news, and a rectangle ad.
class CatCardPop : public Popup {
protected:
    /// The names of its parts begin with `prefix`. The shared line ends with `news`. Without the ad the panel stands
    /// at `y_without_ad`, and the picture stands large above the texts.
    CatCardPop(std::string_view symbol, PopupFrames frames, const std::string& prefix, std::string news,
               double y_without_ad);

    /// Lays the card out, with its ad or without, and opens it on `cat`.
    void present(int cat);

    stage::Clip& body_;
    /// The panel (matome) that holds the picture and the texts.
    stage::Clip& matome_;
    stage::TextField& neko_name_ = matome_.child<stage::TextField>("neko_name");
    PopupAd ad_{main.ad_rectan, child("ad1")};

private:
    PictureSlot picture_{matome_.child("dummy")};
    int cat_ = 0;
};

}  // namespace mewcrest
