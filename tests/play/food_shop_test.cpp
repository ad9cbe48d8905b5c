/*
 * Tests the island's food shop: what it tells about each food, and what a purchase costs and
 * stores. The fixture brings a cat the player has met, lets a test change the record before the
 * visit, and opens the shop with the earlier sounds dropped. Tests then tap rows and popups and
 * compare the texts, the sounds and the money, some of them after a restart.
 */
#include "common/my_util.h"
#include "play/island_play.h"

using namespace mewcrest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// Cat 5 likes foods 5 and 3, and dislikes food 1.
constexpr int cat = 5;

class FoodShop : public testing::Test {
protected:
    void open_shop(const std::function<void(SaveRecord&)>& change = {}) {
        // The change runs after the meeting is recorded, so a test can override what that set.
        arrive(player, 3, cat, [&](SaveRecord& record) {
            meet(record, cat);
            if (change) change(record);
        });
        hear_greeting(player);
        open_food_shop(player);
        player.sounds();
    }
    static std::string row(int food, const std::string& part) { return "gohan_" + std::to_string(food) + "." + part; }
    std::string mark_in(const std::string& place) {
        if (player.sees(place + ".food_liked")) return "liked";
        return player.sees(place + ".food_disliked") ? "disliked" : "";
    }

    Player player;
};

TEST_F(FoodShop, ItTellsOnlyWhatHasBeenFoundOutAboutTheCat) {
    struct Case {
        int food;
        bool eaten, revealed;
        std::string base, bonus, mark;
    };
    const Tables tables = player.pro().tables;
    // The bonus is what the cat gives for this food beyond the food's base value, written in
    // full-width digits as the shop shows it.
    const std::string favourite_bonus = MyUtil::Han2Zen(tables.natuki_pointArr[cat][3] - tables.esa_kihon[3]);
    for (const Case& known : {Case{2, false, false, "５", "???", ""},
                              {2, true, false, "５", "０", ""},
                              {3, true, false, "６", "???", ""},
                              {3, true, true, "６", favourite_bonus, "liked"},
                              {1, false, false, "２", "???", ""},
                              {1, true, true, "１", "０", "disliked"}}) {
        SCOPED_TRACE(testing::Message() << known.food << known.eaten << known.revealed);
        open_shop([&](SaveRecord& record) {
            record.nekoWord_now[cat][known.food] = known.eaten ? 1 : 0;
            // Flag 2 of the likes belongs to food 3 and flag 1 of the dislikes to food 1, the two
            // that the cases reveal.
            record.neko[cat].gohan[2].flag = record.neko[cat].kiraigohan[1].flag = known.revealed;
        });
        EXPECT_EQ(player.text(row(known.food, "coment_txt")),
                  known.eaten ? tables.nekoWord[cat][known.food] : "まだ食べたことないようだ");
        EXPECT_EQ(mark_in("gohan_" + std::to_string(known.food)), known.mark);

        player.tap(row(known.food, "koukan_btn"));
        EXPECT_EQ(player.text("kouka"), known.base);
        EXPECT_EQ(player.text("plus_kouka"), known.bonus);
        EXPECT_EQ(mark_in("koukan_pop"), known.mark);
    }
}

TEST_F(FoodShop, TheLastKobanBuysAFoodAndADearerOneIsSilent) {
    // Exactly the price of food 2, so it leaves nothing, while food 3 is out of reach.
    open_shop([](SaveRecord& record) { record.okane = 120; });
    player.tap(row(3, "koukan_btn"));
    EXPECT_THAT(player.sounds(), IsEmpty());

    player.tap(row(2, "koukan_btn"));
    player.tap("koukan_pop.yes_btn");
    EXPECT_THAT(player.sounds(), ElementsAre("popOnSound", "bySound", "popOffSound"));
    EXPECT_EQ(player.text("syozi_money"), "０");
    player.tap("gohan_btn");
    EXPECT_THAT(player.sounds(), ElementsAre("keikokuSound")) << "one food a visit";

    // The record is read after a restart, so the purchase must have been saved.
    player.close_and_restart();
    const SaveRecord record = player.stored();
    EXPECT_EQ(record.okane, 0);
    EXPECT_EQ(record.newkesu[food_row][2], 1);
    EXPECT_EQ(record.mono[food_row][2], -1);
    EXPECT_EQ(record.esaNum, 1);
}

TEST_F(FoodShop, NothingMoreCanBeBoughtWhileItCloses) {
    open_shop();
    player.tap(row(2, "koukan_btn"));
    player.tap("koukan_pop.yes_btn");
    // Tapped at once, while the shop is still closing. The money ends at 1000 - 120 = 880, so just
    // food 2 was paid for.
    player->tap(row(3, "koukan_btn"));
    EXPECT_FALSE(player.sees("koukan_pop"));
    player.until_gone("gohan_pop");
    EXPECT_EQ(player.pro().okane, 880);
    EXPECT_EQ(player.get<stage::Clip>("gohan_o.gohan").frame(), 2);
}

TEST_F(FoodShop, ALongPressOrAChangeOfMindBuysNothing) {
    open_shop();
    const stage::Point buy = *player->at(row(1, "koukan_btn"));
    player->press(buy);
    // Held a little over 200 ms, the press no longer counts as a tap.
    player->wait(201);
    player->release(buy);
    EXPECT_FALSE(player.sees("koukan_pop"));

    player->tap(buy);
    player.tap("koukan_pop.no_btn");
    player.tap("gohan_pop.back_btn");
    player.until_gone("gohan_pop");
    EXPECT_EQ(player.pro().okane, 1000);
    EXPECT_TRUE(player.sees("food_prompt_bubble"));
    EXPECT_FALSE(player.sees("aogu"));

    player.tap("album_btn");
    EXPECT_THAT(player.sounds(), Not(Contains("keikokuSound")));
}

TEST_F(FoodShop, EveryFoodCanBeReachedAndItsWordsFit) {
    open_shop([](SaveRecord& record) {
        befriend(record, cat);
        record.reviewPop = true;
    });
    EXPECT_TRUE(player.sees("setumei"));
    for (int food = 1; food <= food_count; ++food) {
        choose_food(player, food);
        EXPECT_EQ(player.text("koukan_pop.sina_name"), player.pro().tables.monolistArr[food_row][food]);
        EXPECT_THAT(player.overflowing_texts(), IsEmpty());
        // Declining keeps the shop open for the next food and spends nothing.
        player.tap("koukan_pop.no_btn");
    }
}

}  // namespace
