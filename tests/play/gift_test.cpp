/*
 * Tests the things that cats leave behind: gifts and dropped items on the plaza's floor, and the
 * gift a cat leaves on the island. The plaza fixture lays out a chosen set of finds with a purse
 * of 1000, and pick then opens one by its spot. The tests compare the popup, the money, the floor
 * and the stored record, which have to agree after a pickup.
 */
#include "common/my_util.h"
#include "lib/world_time.h"
#include "play/island_play.h"
#include "play/plaza_visit.h"

namespace {

using namespace mewcrest;
using stage::Point;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* gift_wording = "おみやげの中からでてきたもの";

// The two numbers together pick the worth out of the table.
struct Find {
    int owner = 0;
    int kind = 0;
};
/// Two of them are alike but for their owners.
const std::vector<Find> full_floor{{2, 1}, {1, 5}, {3, 3}, {7, 5}, {16, 2}, {21, 15}};

class PlazaGifts : public testing::Test, public PlazaVisit {
protected:
    /// With just these finds on the floor: nothing more is dropped.
    void start(
        const std::vector<Find>& finds, const std::function<void(SaveRecord&)>& change = [](auto&) {}) {
        // No cats come, and both the pending drops and the floor are emptied before the chosen
        // finds are added, so the spots fill in the order of the list. A kind up to dropped_kinds
        // counts as dropped, a higher one as a gift. The test's own change comes last and can
        // override this.
        arrive({}, {}, [&](SaveRecord& record) {
            record.okane = 1000;
            record.otosimonoArr = SaveRecord().otosimonoArr;
            record.omiyage_kioku = {};
            for (const auto& [owner, kind] : finds) {
                record.omiyage_kioku.add(owner, kind, kind <= dropped_kinds ? FindType::dropped : FindType::gift);
            }
            change(record);
        });
        wait_out_greeting();
    }

    /// Taps what lies on a floor spot, and waits for its popup to stand.
    void pick(int spot) {
        (*this)->tap(tables.omiyagebasyoArr[spot]);
        (*this)->tick(second);
    }
    void close_popup() {
        tap("omiyage_pop.back_btn");
        until_gone("omiyage_pop");
    }
    // The amount from the table, before friends raise what a dropped item pays.
    int worth(Find find) const { return tables.omiyagegakuArr[find.owner][find.kind]; }

    static std::vector<int> owners(const Floor& floor) {
        std::vector<int> numbers;
        for (const FloorItem& item : floor) numbers.push_back(item.no);
        return numbers;
    }

    const Tables tables = pro().tables;
};

TEST_F(PlazaGifts, SixArePickedUpInAnyOrderAndEachIsStoredWithItsMoney) {
    using Order = std::array<int, floor_spots>;
    // Besides both straight orders, two mixed ones leave gaps in the middle of the floor.
    for (const Order& order : {Order{1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, {2, 3, 6, 1, 5, 4}, {4, 1, 5, 2, 6, 3}}) {
        start(full_floor);
        std::vector<int> left = owners(pro().omiyage_kioku);
        int money = 1000;
        for (const int spot : order) {
            pick(spot);
            // Removed by owner, since spots 2 and 4 hold the same kind: taking the wrong one of
            // the two would show here.
            std::erase(left, full_floor[spot - 1].owner);
            money += worth(full_floor[spot - 1]);
            EXPECT_EQ(owners(stored().omiyage_kioku), left);
            EXPECT_EQ(stored().okane, money);
            EXPECT_EQ(text("hedder.syozi_money"), MyUtil::Han2Zen(money));
            close_popup();
            EXPECT_EQ((*this)->find("omiyage").size(), left.size());
        }

        std::vector<Point> spots;
        for (const FloorItem& slot : pro().omiyage_kioku.slots()) spots.push_back({slot.x, slot.y});
        // Emptied slots may change places, but together they must still cover the six spots of the
        // table, without a double or a loss.
        EXPECT_TRUE(std::ranges::is_permutation(spots, tables.omiyagebasyoArr));
    }
}

TEST_F(PlazaGifts, APickupStoresAPurchaseWithTheMoneyAndSendsNoCatHome) {
    start({{1, 5}}, [&](SaveRecord& record) { record.deruArr.add({.no = 1}); });
    park(1);
    for (const char* button : {"toy_btn", "toy_1.koukan_btn", "koukan_pop.yes_btn", "omotya_pop.back_btn"}) tap(button);
    until_gone("omotya_pop");
    (*this)->wait(11 * minute_ms);
    pick(1);

    const SaveRecord record = stored();
    // Price and find are both in the one stored record, so the pickup's save didn't lose the
    // purchase. Cat 1 must still be out there after eleven minutes.
    EXPECT_EQ(record.okane, 1000 - tables.okaneArr[toy_row][1] + worth({1, 5}));
    EXPECT_EQ(record.mono[toy_row][1], 1);
    EXPECT_TRUE(record.deruArr.contains(1));
}

TEST_F(PlazaGifts, AGiftShowsItsGiverAndADroppedItemPaysMoreWithMoreFriends) {
    // Five friends raise what a dropped item pays to one and a half times; a gift still pays its
    // plain worth.
    start(full_floor, [](SaveRecord& record) {
        for (int cat = 1; cat <= 5; ++cat) befriend(record, cat);
    });
    struct Case {
        int spot;
        int headline;
        const char* wording;
        double factor;
    };
    for (const auto& [spot, headline, wording, factor] :
         {Case{2, 1, gift_wording, 1}, {3, 2, "落し物の中からでてきたもの", 1.5}, {6, 1, gift_wording, 1}}) {
        SCOPED_TRACE(spot);
        // Spots count from 1 and the list from 0, so spot 3 is the find {3, 3}, the dropped one of
        // these cases.
        const Find find = full_floor[spot - 1];
        const int before = pro().okane;
        sounds();
        pick(spot);
        EXPECT_THAT(sounds(), ElementsAre("omiyageSound"));
        // The raised amount can have a fraction, which the cast cuts off.
        EXPECT_EQ(pro().okane, static_cast<int>(before + worth(find) * factor));
        // The space ends the number, so 12 wouldn't pass for 120.
        EXPECT_THAT(text("get_kane"), StartsWith(testing::PrintToString(worth(find) * factor) + " "));
        EXPECT_EQ(get<stage::Clip>("omiyage_pop.midasi").frame(), headline);
        EXPECT_EQ(get<stage::Clip>("omiyage_mono").frame(), find.kind);
        EXPECT_EQ(text("miyageorotosi"), wording);
        EXPECT_EQ(get<stage::Container>("omiyage_pop.face").child_count(), headline == 1 ? 1 : 0);
        EXPECT_EQ(sees("nekoMitakoto" + std::to_string(find.owner)), headline == 1);
        close_popup();
    }
}

TEST_F(PlazaGifts, EveryKindFitsItsPopupAndIsSharedByName) {
    for (int kind = 1; kind <= find_count; ++kind) {
        // Starts 20 below the limit, so the sum has to stop at max_money whatever the kind is
        // worth.
        start({{21, kind}}, [](SaveRecord& record) { record.okane = max_money - 20; });
        pick(1);
        EXPECT_EQ(pro().okane, max_money);
        EXPECT_THAT(overflowing_texts(), IsEmpty());

        tap("omiyage_pop.twitter_btn");
        (*this)->tick();
        const auto shares = events("share");
        ASSERT_EQ(shares.size(), 1U);
        EXPECT_THAT(shares[0].text("text"), HasSubstr("\n" + tables.omiyageArr[1][kind] + "を拾った！\n中には" +
                                                      tables.omiyageArr[2][kind] + "が入っていたよ！\n"));
    }
}

TEST_F(PlazaGifts, ResumingShowsWhatWasDroppedButNotTheGiftOfACatStillThere) {
    start({{2, 1}}, [](SaveRecord& record) { record.deruArr.add({.no = 1}); });
    // A chance of 100 has cat 1 leave its gift, and the next line gives cat 9 an item to drop.
    pro().neko[1].kakuritu = 100;
    pro().otosimonoArr.entries[1] = 9;
    (*this)->wait(11 * minute_ms);
    (*this)->deactivate();
    // A real half hour away would end at the title.
    main().so.data.saigono_kidou -= 31 * minute_ms;
    (*this)->activate();

    // Three finds are recorded but two lie on the floor: cat 1's gift stays out of sight while the
    // cat is there. Picking spot 3 takes cat 9's item and leaves the hidden gift in the record.
    ASSERT_THAT(owners(pro().omiyage_kioku), ElementsAre(2, 1, 9));
    EXPECT_EQ((*this)->find("omiyage").size(), 2U);
    EXPECT_TRUE(sees("neko_1"));
    pick(3);
    EXPECT_THAT(owners(stored().omiyage_kioku), ElementsAre(2, 1));
}

TEST_F(PlazaGifts, NoneLiesUnderAButtonThePromptOrANewToy) {
    start(full_floor, [](SaveRecord& record) { record.nyuka[toy_row][4] = record.mono[toy_row][4] = 1; });
    std::vector<stage::Rect> covered;
    for (const char* part : {"toy_btn", "omotya_coll", "hudder.album_btn", "hudder.back_btn"}) {
        covered.push_back(get(part).stage_bounds());
    }
    // Placed after the floor is full, so the toy's own bounds are checked against finds that
    // already lie there.
    place(4);
    covered.push_back(toy(4).stage_bounds());

    // Touching edges are allowed; an overlap with any area fails and tells where the find lies.
    for (const stage::Node* item : (*this)->find("omiyage._main")) {
        for (const stage::Rect& cover : covered) {
            EXPECT_TRUE(item->stage_bounds().intersected(cover).empty()) << "at x " << item->parent()->x;
        }
    }
}

TEST(IslandGifts, HoldWhatGoesWithTheFoodAndCloseOnlyOnceOpen) {
    constexpr int cat = 2;
    constexpr int food = 3;
    Player player;
    const Tables tables = player.pro().tables;
    arrive(player, 1, cat, [](SaveRecord& record) {
        befriend(record, cat);
        record.review = true;
    });
    hear_greeting(player);
    set_out_food(player, food);
    fan_until_it_eats(player);
    player.until_seen("omiyage");
    // Worked out before the tap, since the pickup itself adds the amount.
    const int money = player.pro().okane + tables.sima_omiyagekin[cat][food];
    player->tick(30);
    player->tap("omiyage");

    // Five ticks after the tap the popup is still opening, so the back button must do nothing and
    // the popup must still stand a second later.
    player->tick(5);
    player->tap("omiyage_pop.back_btn");
    player->tick(24);
    EXPECT_FALSE(player.sees("omiyage"));
    EXPECT_TRUE(player.sees("omiyage_pop.nekoMitakoto2"));
    EXPECT_EQ(player.text("omiyage_name"), tables.omiyageArr[1][food]);
    EXPECT_THAT(player.text("get_kane"), StartsWith(std::to_string(tables.sima_omiyagekin[cat][food]) + " "));
    EXPECT_EQ(player.text("hedder.syozi_money"), MyUtil::Han2Zen(money));
    // The amount must also survive a restart, so the gift's money is saved and not just shown.
    player.close_and_restart();
    EXPECT_EQ(player.pro().okane, money);
}

}  // namespace
