/*
 * Plays through the toy shop on the plaza: its list, buying, placing and removing toys, the faces
 * shown for each toy, and scrolling. Each test prepares the record through arrive(), opens the
 * shop with open_shop(), and then taps buttons by the path of their row or popup. Prices, stock
 * and purchases are read from the live game, and from the stored record where saving matters.
 */
#include "common/my_util.h"
#include "play/plaza_visit.h"
#include "stage/text_field.h"

namespace {

using namespace mewcrest;
using stage::Point;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

constexpr int second = PlazaVisit::second;

// Call arrive() first. The greeting has to be over before the button is tapped, and the second of
// frames lets the list finish opening.
void open_shop(PlazaVisit& player) {
    player.wait_out_greeting();
    player.tap("toy_btn");
    player->tick(second);
}

std::vector<std::string> names(const drive::Nodes& nodes) {
    std::vector<std::string> all;
    for (const stage::Node* node : nodes) all.push_back(node->name);
    return all;
}

/// The buttons that a finger can reach, without the scene itself, which listens for drags.
std::vector<std::string> buttons(PlazaVisit& player) {
    drive::Nodes found = player->buttons();
    std::erase(found, &player.get("AtsumaruScene"));
    return names(found);
}

TEST(ToyShop, ListsWhatIsInStockAndSellsWhatCanBePaidFor) {
    PlazaVisit player;
    // The price comes from the game's own table, so the test holds for whatever toy 4 costs. The
    // record gets exactly this sum, which pays for toy 4 and leaves nothing.
    const int price = player.pro().tables.okaneArr[toy_row][4];
    player.arrive({}, {}, [&](SaveRecord& record) {
        record.nyuka[toy_row][14] = record.nyuka[toy_row][4] = 1;
        record.okane = price;
    });
    open_shop(player);
    EXPECT_THAT(names(player->find("omotyaMC")), ElementsAre("toy_14", "toy_4", "toy_1")) << "from the bottom up";
    EXPECT_TRUE(player.sees("ueno_setumei"));
    EXPECT_FALSE(player.sees("stock_note"));

    // Discards the sounds made so far, so that the next check sees only those of the tap.
    player.sounds();
    player.tap("toy_14.koukan_btn");
    EXPECT_THAT(player.sounds(), ElementsAre("keikokuSound"));
    player.tap("toy_4.koukan_btn");
    EXPECT_THAT(player.text("koukan_pop.kingaku"), HasSubstr(MyUtil::Han2Zen(price)));
    // While the question is open, nothing behind it may be reachable.
    EXPECT_THAT(buttons(player), UnorderedElementsAre("yes_btn", "no_btn"));
    player.tap("koukan_pop.no_btn");
    EXPECT_EQ(player.pro().okane, price);

    player.tap("toy_4.koukan_btn");
    player.tap("koukan_pop.yes_btn");
    // These are the sounds since the warning: the popup opens, closes on "no", opens again, and
    // the purchase is confirmed.
    EXPECT_THAT(player.sounds(), ElementsAre("popOnSound", "popOffSound", "popOnSound", "bySound"));
    EXPECT_EQ(player.text("hedder.syozi_money"), "０");
    EXPECT_TRUE(player.sees("toy_4.setti_btn"));
    EXPECT_EQ(player.get<stage::Clip>("toy_1.koukan_btn").frame(), 2) << "too dear now";
    // Buying only makes a toy available; placing it is a separate step.
    EXPECT_TRUE(player.pro().setti_omotya.empty());
    player.close_and_restart();
    EXPECT_EQ(player.pro().newkesu[toy_row][4], 1);
}

TEST(ToyShop, RemovingKeepsTheListOpenAndPlacingClosesIt) {
    PlazaVisit player;
    player.arrive({1}, {{1, {150, 500}}, {2, {300, 600}}, {4, {480, 400}}});
    open_shop(player);
    const auto count = [&] { return player.get<stage::TextField>("setti_bar.settisuu").html(); };
    // The count is coloured only while all three places are taken. Removing one toy below gives
    // ２／３ and takes the colour away.
    EXPECT_THAT(count(), HasSubstr("<font color"));
    EXPECT_THAT(count(), HasSubstr("３／３"));
    EXPECT_EQ(player.get<stage::Clip>("camera_btn").frame(), 3);

    // The same button serves both ways. Toy 2 is placed, so confirming removes it here, and the
    // second round below places it again.
    player.tap("toy_2.setti_btn");
    EXPECT_THAT(buttons(player), UnorderedElementsAre("setti_btn", "no_btn"));
    EXPECT_TRUE(player.sees("setti_pop.setti_icon"));
    player.sounds();
    player.tap("setti_pop.setti_btn");
    EXPECT_THAT(player.sounds(), ElementsAre("okuSound", "popOnSound"));
    EXPECT_FALSE(player.sees("setti_pop") || player.sees("toy_2.setti_icon"));
    EXPECT_THAT(count(), Not(HasSubstr("<font color")));
    EXPECT_THAT(count(), HasSubstr("２／３"));

    player.tap("toy_2.setti_btn");
    // Read before the tap, because frames pass until the list has gone, and the entry must carry
    // the moment of placing.
    const double now = player.main().now();
    player.tap("setti_pop.setti_btn");
    player.until_gone("omotya_pop");
    EXPECT_FALSE(player.sees("setti_bar"));
    EXPECT_EQ(player.get<stage::Clip>("camera_btn").frame(), 1);
    player->deactivate();
    // The whole entry is compared. The toy comes back at 250, 400 and not at the 300, 600 where it
    // first stood.
    EXPECT_EQ(player.stored().setti_omotya[3],
              (PlacedToy{.no = 2, .x = 250, .y = 400, .time = now, .sakuzyo = 2, .kouka = true}));
}

TEST(ToyShop, ShowsTheFacesOfFriendsWhoLikeAToyAndQuestionMarksForTheRest) {
    PlazaVisit player;
    player.arrive({}, {{1, {150, 500}}, {2, {300, 600}}}, [](SaveRecord& record) {
        // Cat 5 is a friend and shows its face at toy 2. Cat 3 has merely been met, so its face
        // appears in neither list.
        befriend(record, 5);
        meet(record, 3);
    });
    open_shop(player);
    // Returns the names in the order of display, and closes the popup again so that the next row
    // can be tapped.
    const auto faces = [&](const std::string& row) {
        player.tap(row + ".setti_btn");
        std::vector<std::string> shown;
        for (const auto& face : player.get<stage::Container>("setti_pop.faces").children()) shown.push_back(face->name);
        player.tap("setti_pop.no_btn");
        return shown;
    };
    EXPECT_THAT(faces("toy_2"), ElementsAre("omotya_hatena", "omotya_hatena", "nekoKao5", "omotya_hatena"));
    EXPECT_THAT(faces("toy_1"), ElementsAre("nekoKao1", "omotya_hatena", "omotya_hatena"));
}

TEST(ToyShop, EveryToyCanBeScrolledToAndBoughtAndItsWordsFit) {
    drive::Options options;
    options.host.facts.screen = {640, 1136};
    PlazaVisit player(options);
    player.arrive({}, {}, [](SaveRecord& record) {
        for (int& in_stock : record.nyuka[toy_row]) in_stock = 1;
        // This has to pay for every toy, as the money is never topped up in the loop.
        record.okane = 50'000;
    });
    open_shop(player);

    const Point button = player->at("toy_3.koukan_btn").value();
    player->press(button);
    // Six frames between press and release are already too long for a tap.
    player->tick(6);
    player->release(button);
    EXPECT_FALSE(player.sees("koukan_pop")) << "a long press is no tap";

    const stage::Rect window = player.get("omotya_pop._depth").stage_bounds();
    Point finger = player.get("omotya_pop._bar").stage_bounds().center();
    // The finger keeps its height from one toy to the next and only ever moves down, so the rows
    // must follow each other in ascending order.
    for (int toy = 1; toy <= toy_count; ++toy) {
        const std::string row = "toy_" + std::to_string(toy);
        player->press(finger);
        while (!player->at(row + ".koukan_btn")) {
            finger.y += 4;
            // Ends the search when the finger leaves the list without the button having come into
            // reach; otherwise the loop would never end.
            ASSERT_LT(finger.y, window.bottom()) << row;
            player->move(finger);
            player->tick();
            EXPECT_NEAR(player.get("omotya_pop._bar").stage_bounds().center().y, finger.y, 1);
        }
        player->release(finger);

        player.tap(row + ".koukan_btn");
        // Checked while the question is open, so that the toy's words are tested there as well as
        // in the list.
        EXPECT_THAT(player.overflowing_texts(), IsEmpty());
        player.tap("koukan_pop.yes_btn");
        EXPECT_EQ(player.pro().mono[toy_row][toy], 1);
    }
}

}  // namespace
