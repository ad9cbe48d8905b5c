/*
 * Checks that an AdLayout switches a card between its forms with and without an ad, as told by
 * apply() or as chosen by pick(). Card binds the parts of the name confirmation to one layout. The
 * pick depends on whether ads have been loading, which takes a player connected to a service.
 */
#include "game/panels/popup.h"
#include "play/online.h"

using namespace mewcrest;

namespace {

/// The name confirmation's card, laid out by a layout of its own.
struct Card {
    explicit Card(Player& player) : clip(player.main().add_symbol("kakunin")) {
        // Of each pair, the first value holds with an ad and the second without one; as_drawn
        // stands for the height that the part was drawn at.
        layout.frames(card, 1, 2)
            .height(panel, AdLayout::as_drawn, -79.75)
            .height(button, 143.2, AdLayout::as_drawn)
            .shown_with_ad(backing)
            .shown_without_ad(button);
    }

    stage::Clip& clip;
    stage::Clip& card = clip.child<stage::Clip>("card");
    stage::Node& panel = clip.child("name_matome");
    stage::Node& button = clip.child("back_btn");
    stage::Node& backing = clip.child("name_koukokuura");
    const double panel_drawn = panel.y;
    const double button_drawn = button.y;
    AdLayout layout;
};

TEST(AdLayout, EachChoiceTakesTheWholeOfItsLayoutAndPartsComeBackToWhereTheyWereDrawn) {
    Player player;
    Card card(player);
    struct Case {
        bool with_ad;
        int frame;
        double panel, button;
    };
    // The third round repeats the first: by then the panel has been moved to -79.75, so only a
    // layout that remembers the drawn height passes.
    for (const auto& [with_ad, frame, panel, button] : {Case{true, 1, card.panel_drawn, 143.2},
                                                        {false, 2, -79.75, card.button_drawn},
                                                        {true, 1, card.panel_drawn, 143.2}}) {
        SCOPED_TRACE(with_ad);
        card.layout.apply(with_ad);
        EXPECT_EQ(card.card.frame(), frame);
        EXPECT_EQ(card.panel.y, panel);
        EXPECT_EQ(card.button.y, button);
        EXPECT_EQ(card.backing.visible, with_ad);
        EXPECT_EQ(card.button.visible, !with_ad);
    }
}

TEST(AdLayout, WithoutAServiceThePickIsTheLayoutWithoutAnAd) {
    Player player;
    Card card(player);
    EXPECT_FALSE(card.layout.pick());
    EXPECT_EQ(card.card.frame(), 2);
    EXPECT_FALSE(card.backing.visible);
}

TEST(AdLayout, OnceAdsHaveBeenLoadingThePickIsTheLayoutWithAnAd) {
    service::Service service;
    Player player(online(service));
    player.until([&] { return player.main().adManager.sinsaCheck(); }, "ads to load");
    Card card(player);
    EXPECT_TRUE(card.layout.pick());
    EXPECT_EQ(card.card.frame(), 1);
    EXPECT_TRUE(card.backing.visible);
}

}  // namespace
