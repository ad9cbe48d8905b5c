/*
 * Checks how the tables are read and whether the game's own tables keep the promises that the
 * rules rest on. The first tests feed broken or oddly laid out text through EditedAssets. The
 * GameTables fixture reads the real assets for each test and compares tables with each other, such
 * as prices with gifts, or each shop item's cats with the cat table. These tests break when one
 * table is retuned without its partner.
 */
#include <gmock/gmock.h>

#include <bit>
#include <limits>
#include <regex>
#include <set>

#include "common/my_util.h"
#include "lib/world.h"

namespace mewcrest {
namespace {

using testing::Each;
using testing::Ge;

TEST(TableReading, AMalformedTableIsNamed) {
    // Each text breaks one table, for instance with a missing or empty cell or a word for a
    // number. The cat rows are well formed on their own but all carry the number 1, where each cat
    // needs its own.
    const std::pair<std::string, std::string> cases[] = {
        {"hiki_txt", ""},
        {"hiki_txt", "8"},
        {"hiki_txt", "2.5"},
        {"erea_name_txt", "a\nb\nc\n\nd\ne\nf\ng"},
        {"bunp_txt", repeated("1,0", area_count)},
        {"otosimono_txt", repeated("0", 35)},
        {"icon_iti_txt", repeated("1,,2", area_count)},
        {"waku_basyo_txt", repeated("1,two", 5)},
        {"neko_txt", repeated("1,たま,3,4,50,6,7,気まま,9,10,11,12,13,1,2,0,17,18", cat_count)},
        {"otosimono_hosei_txt", "1,2\n1"},
        {"omotya_nekokao_iti_txt", "0\n0"},
        {"profN22", "one line"},
        {"kingaku_s_h", "AAAA"},
    };
    for (const auto& [table, text] : cases) {
        // Fresh in each round, so that the last edit cannot cause the error.
        EditedAssets assets;
        assets.replace(table, text);
        EXPECT_THAT([&] { Tables{assets}; }, testing::ThrowsMessage<platform::AssetError>(testing::HasSubstr(table)));
    }
}

TEST(TableReading, TakesAnyLineEndsAndZeroForNobody) {
    EditedAssets assets;
    // The blank first line is dropped, and both line ends split alike.
    assets.replace("prof1", "\na\r\nb\nc\r\n");
    // Row 2 lists the cats for food 2, so "3, 4" makes cat 4 like it despite the space, while the
    // lone 0 of row 1 means an empty list.
    assets.replace("suki_txt", "0\n" + repeated("3, 4", food_count - 1));
    const Tables tables(assets);
    EXPECT_EQ(tables.prof[1], (Tables::Lines{"a", "b", "c"}));
    EXPECT_TRUE(tables.sukiArr[1].empty());
    EXPECT_TRUE(tables.likes_food(4, 2));
}

/// What the rules take for granted about the game's own tables, beyond the shapes that reading them checks.
class GameTables : public testing::Test {
protected:
    /// The cats whose `column` of the cat table holds `number`.
    std::vector<int> cats_with(OneBased<int> CatMaster::*column, int number) const {
        std::vector<int> cats;
        for (const CatMaster& cat : tables.nekoMaster) {
            if ((cat.*column).contains(number)) cats.push_back(cat.traits.no);
        }
        return cats;
    }

    /// The cats up to `highest` that come to the first `areas` areas.
    std::set<int> cats_of_areas(int areas, int highest) const {
        std::set<int> cats;
        for (int area = 1; area <= areas; ++area) cats.insert(tables.bunpArr[area].begin(), tables.bunpArr[area].end());
        // Cuts off the cats above `highest`; the set has already merged cats that come to several
        // areas.
        cats.erase(cats.upper_bound(highest), cats.end());
        return cats;
    }

    // Declared before the tables, because members are built in this order and the tables read from
    // it.
    EditedAssets assets;
    const Tables tables{assets};
};

/// How many keys it takes to type `name`, or -1 when it cannot be typed.
int keystrokes(std::string_view name) {
    constexpr std::string_view keys =
        "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよわんらりるれろ"
        "がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽゃゅょっをぁぃぅぇぉ！？ー・＊♂♀☆＠＝"
        "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨワンラリルレロ"
        "ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポャュョッヲァィゥェォ∀дωΦヴ＞＜（）";
    int count = 0;
    for (; !name.empty(); ++count) {
        // The leading ones of the first byte give the length of a UTF-8 character: あ starts with
        // 0xE3, binary 11100011, and takes 3 bytes. An ASCII byte has none and counts as 1.
        const std::size_t length = std::max(1, std::countl_one(static_cast<unsigned char>(name.front())));
        if (keys.find(name.substr(0, length)) == std::string_view::npos) return -1;
        name.remove_prefix(length);
    }
    return count;
}

TEST_F(GameTables, FitTheTutorialsFigures) {
    EXPECT_EQ(tables.nekoMaster[1].traits.natukilimit, 40);
    EXPECT_EQ(tables.nekoMaster[1].traits.farstnatuki, 0);
    EXPECT_TRUE(tables.likes_food(1, 1));
    EXPECT_EQ(tables.natuki_pointArr[1][1], 3);
    EXPECT_EQ(tables.esa_kihon[1], 2);
    EXPECT_EQ(tables.okaneArr[food_row][1], 100);
}

TEST_F(GameTables, FitTheHelpsFigures) {
    EXPECT_EQ(std::ranges::min(tables.hiroba_mati), 1);
    EXPECT_EQ(std::ranges::max(tables.hiroba_mati), 3);
}

TEST_F(GameTables, LetEveryCatBeFoundNamedAndBefriended) {
    for (const CatMaster& cat : tables.nekoMaster) {
        SCOPED_TRACE(cat.name);
        const int no = cat.traits.no;
        EXPECT_LT(cat.traits.farstnatuki, cat.traits.natukilimit);
        EXPECT_TRUE(cat.traits.kiteiaogi >= 2 && cat.traits.kiteiaogi % 2 == 0);
        // The lower bound also turns away the -1 of a name that cannot be typed.
        EXPECT_THAT(keystrokes(cat.name), testing::AllOf(Ge(1), testing::Le(5)));
        EXPECT_THAT(tables.natuki_pointArr[no], Each(Ge(1)));

        for (int slot = 1; slot <= territories; ++slot) {
            const int area = cat.nawabari[slot];
            // Only the third area may be 0, and only for cats whose number divides by 3; any other
            // area must list the cat among its visitors.
            EXPECT_TRUE(area == 0 ? slot == 3 && no % 3 == 0 : tables.bunpArr[area].contains(no)) << slot;
        }
        for (int slot = 1; slot <= favourite_toys; ++slot) {
            // A toy entered twice has one answer for two slots, so one of them fails.
            EXPECT_EQ(tables.favourite_slot(no, cat.omotya[slot]), slot) << "the same toy twice";
            EXPECT_TRUE(tables.omoty_kuru[cat.omotya[slot]].contains(no)) << slot;
        }
    }
}

TEST_F(GameTables, UnlockAllCatsStepByStep) {
    const OneBased<CatUnlock>& rows = tables.neko_timing;
    // Stops the test at once when there are too few rows, since the lines below read the first and
    // the last.
    ASSERT_GE(rows.count(), 13);
    EXPECT_EQ(rows[1].threshold, 0);
    EXPECT_EQ(rows[1].highest_cat, 3);
    EXPECT_GE(rows[rows.count()].threshold, 400);
    EXPECT_EQ(rows[rows.count()].highest_cat, cat_count);
    for (int row = 2; row <= rows.count(); ++row) {
        EXPECT_GT(rows[row].threshold, rows[row - 1].threshold) << row;
        EXPECT_GE(rows[row].highest_cat, rows[row - 1].highest_cat) << row;
    }
}

TEST_F(GameTables, KeepEnoughCatsInTheOpenAreasToOpenMore) {
    for (int area = 1; area <= 3; ++area) EXPECT_THAT(tables.bunpArr[area], testing::Contains(testing::Le(3)));
    EXPECT_GE(cats_of_areas(3, 7).size(), 5U);
    EXPECT_GE(cats_of_areas(5, 14).size(), 10U);
    // More than half of the entries have to be 2 or more; doubling the count avoids a rounded
    // division.
    EXPECT_GT(2 * std::ranges::count_if(tables.hikiArr, [](int areas) { return areas >= 2; }), tables.hikiArr.count());
}

TEST_F(GameTables, BringEveryToyOnSale) {
    std::set<int> toys{1};
    for (int cat = 2; cat <= cat_count; ++cat) toys.insert(tables.nekoMaster[cat].omotya[1]);
    // Toy 1 and the first favourites of cats 2 to 21 must together cover each toy number, and
    // repeats do not count in a set.
    EXPECT_EQ(std::ssize(toys), toy_count);
}

// The same facts stand in two places, by item and by cat, in an order that may differ.
TEST_F(GameTables, AgreeWithTheCatTable) {
    using testing::UnorderedElementsAreArray;
    for (int item = 1; item <= shop_items; ++item) {
        SCOPED_TRACE(item);
        EXPECT_THAT(tables.sukiArr[item], UnorderedElementsAreArray(cats_with(&CatMaster::gohan, item)));
        EXPECT_THAT(tables.kiraiArr[item], UnorderedElementsAreArray(cats_with(&CatMaster::kiraigohan, item)));
        EXPECT_THAT(tables.omotya_itiranArr[item], UnorderedElementsAreArray(cats_with(&CatMaster::omotya, item)));
    }
}

TEST_F(GameTables, GiveWhatTheFoodShopPromises) {
    // The shop shows the base fondness, and the bonus of a liked food, worked out from these cells.
    for (const CatMaster& cat : tables.nekoMaster) {
        for (int food = 1; food <= food_count; ++food) {
            const int gain = tables.natuki_pointArr[cat.traits.no][food];
            const int base = tables.esa_kihon[food];
            SCOPED_TRACE(cat.name + " eating food " + std::to_string(food));
            if (tables.dislikes_food(cat.traits.no, food)) {
                EXPECT_EQ(gain, 1);
            } else if (tables.likes_food(cat.traits.no, food)) {
                EXPECT_GT(gain, base);
            } else {
                EXPECT_EQ(gain, base);
            }
        }
    }
}

TEST_F(GameTables, MakeLikedFoodsMatterAndDearFoodsWorthTheirPrice) {
    const OneBased<int>& prices = tables.okaneArr[food_row];
    for (const CatMaster& cat : tables.nekoMaster) {
        const int no = cat.traits.no;
        SCOPED_TRACE(cat.name);
        // What a friend's gift leaves over once the meal is paid for.
        const auto profit = [&](int food) { return tables.sima_omiyagekin[no][food] - prices[food]; };
        // Starts at the lowest int, so that a cat without a plain food passes the comparison at
        // the end.
        int plain_best = std::numeric_limits<int>::min();
        for (int food = 1; food <= food_count; ++food) {
            if (tables.dislikes_food(no, food)) {
                EXPECT_LT(profit(food), 0) << food;
            } else {
                EXPECT_GT(profit(food), 0) << food;
                if (!tables.likes_food(no, food)) plain_best = std::max(plain_best, profit(food));
            }
        }
        // A second loop, as the best plain food is known only after the first.
        for (const int food : cat.gohan) EXPECT_GT(profit(food), plain_best) << food;
    }
    // A dearer food buys at least as much fondness for each koban.
    for (int food = 2; food <= food_count; ++food) {
        EXPECT_GT(prices[food], prices[food - 1]) << food;
        // Compares the rates by cross-multiplying, which avoids rounding. Food 1 gives 2 for 100,
        // so a food at 200 has to give at least 4: 4 × 100 against 2 × 200.
        EXPECT_GE(tables.esa_kihon[food] * prices[food - 1], tables.esa_kihon[food - 1] * prices[food]) << food;
    }
}

TEST_F(GameTables, PayForAMealWithTwoDroppedItems) {
    const int cheapest_food = std::ranges::min(tables.okaneArr[food_row]);
    for (int friends = 1; friends <= cat_count; ++friends) {
        const auto factor = tables.drop_factor(friends);
        ASSERT_TRUE(factor) << friends;
        for (const OneBased<int>& worth : tables.omiyagegakuArr) {
            // With a cheapest meal of 100, each item has to be worth at least 50 after the factor.
            for (int kind = 1; kind <= dropped_kinds; ++kind) ASSERT_GE(2 * worth[kind] * *factor, cheapest_food);
        }
    }
}

TEST_F(GameTables, KeepTheirProseWithinItsBoxes) {
    const auto no_wider_than = [](int characters) {
        const auto width = [](const std::string& line) {
            // A continuation byte of UTF-8 starts with binary 10, a single leading one. Taking
            // these off leaves the characters: "あa" has 4 bytes, 2 of them such, and is 2 wide.
            const auto continues_a_character = [](unsigned char byte) { return std::countl_one(byte) == 1; };
            return std::ssize(line) - std::ranges::count_if(line, continues_a_character);
        };
        return Each(Each(testing::ResultOf(width, testing::Le(characters))));
    };
    EXPECT_THAT(tables.nekoWord, no_wider_than(18));
    EXPECT_THAT(tables.prof, no_wider_than(17));
    EXPECT_THAT(tables.profN, no_wider_than(17));
    EXPECT_THAT(tables.profG, no_wider_than(13));
    EXPECT_THAT(tables.profO, no_wider_than(13));
}

TEST_F(GameTables, HoldNothingThatWouldCutThemShortOrUpsetATemplate) {
    const std::set<std::string> templates{"tables/kingaku_s_h.txt", "tables/shiyousu_o.txt", "tables/shiyousu_y.txt"};
    // Finds a blank line, or a comma with nothing before or after it, as in "1,,2".
    const std::regex gap(R"(\n\s*\n|(^|\n|,) *,|, *(\n|$))");
    const std::regex markup("[<&]|AA|BB|CC|DD");
    for (const std::string& path : assets.list("tables")) {
        if (!path.ends_with(".txt") || templates.contains(path)) continue;
        // Trimmed first, so that blank lines around the text are not taken for gaps.
        const std::string text = MyUtil::trim(assets.read(path));
        EXPECT_FALSE(std::regex_search(text, gap)) << path;
        EXPECT_FALSE(std::regex_search(text, markup)) << path;
    }

    // In the tables of several columns, a stray comma makes a row too long to be read at all.
    const auto without_commas = Each(testing::Not(testing::HasSubstr(",")));
    for (const auto* blocks : {&tables.prof, &tables.profN, &tables.profG, &tables.profO}) {
        EXPECT_THAT(*blocks, Each(without_commas));
    }
    EXPECT_THAT(tables.erea_nameArr, without_commas);
    EXPECT_THAT(tables.situmonArr, without_commas);
    EXPECT_EQ(tables.situmonArr.count(), 10);
}

}  // namespace
}  // namespace mewcrest
