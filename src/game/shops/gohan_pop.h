#pragma once

#include "game/shops/shop.h"

namespace mewcrest {

/// The food (gohan) shop on the island. It shows what is known of the visiting cat's tastes, and closes on a purchase.
/// In the tutorial it sells only the first food, and can't be left without it.
///
/// Its rows keep the money and the knowledge of the moment it was made, so make it when it is first opened.
class gohanPop : public Shop {
public:
    gohanPop(GameScene& scene, int cat);

    /// This food has been paid for and belongs on the dish. It follows `closed`.
    stage::Signal<int> bought;
    /// The buy dialog has opened: true in the layout with an ad, whose buttons stand lower.
    stage::Signal<bool> dialog_opened;

    void show();

private:
    void fit_display();
    void add_food(int food);
    void koukan_pop_dasu(int food);
    void show_fondness(int food);

    void deliver(int food) override;
    void _no_btn() override;
    void _back_btn() override;

    const CatRecord& cat_;
    /// The notice (setumei) that a befriended cat repays a meal.
    stage::Clip& setumei_ = itiran_.child<stage::Clip>("_bg._top.setumei");
    /// Liked (suki), disliked (kirai) or neither.
    stage::Clip& suki_kirai_ = koukan_pop_.body.child<stage::Clip>("suki_kirai");
    /// The fondness that the food gives any cat (kouka: effect), and what this cat adds to it.
    stage::TextField& kouka_ = koukan_pop_.body.child<stage::TextField>("natukiwaku.kouka");
    stage::TextField& plus_kouka_ = koukan_pop_.body.child<stage::TextField>("plus_kouka");
};

}  // namespace mewcrest
