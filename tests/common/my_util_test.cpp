/*
 * Tests the text, number and random helpers of MyUtil and the bounds of OneBased. The expected
 * lists and grids are OneBased too, so their first entry has index 1.
 */
#include "common/my_util.h"

#include <gtest/gtest.h>

#include "support/dice.h"

namespace mewcrest {
namespace {

using namespace MyUtil;
using Lines = OneBased<std::string>;

TEST(MyUtil, AListEndsAtItsFirstEmptyLine) {
    EXPECT_EQ(textFieldToArray(" \r\n "), Lines{});
    // Blanks and line breaks around the whole text go first, so leading empty lines do not end the
    // list. Inside the text a line of one space is an entry, and tabs stay.
    EXPECT_EQ(textFieldToArray("\r\rA\rB\r \r"), (Lines{"A", "B"}));
    EXPECT_EQ(textFieldToArray("A\rB\r\rC"), (Lines{"A", "B"}));
    EXPECT_EQ(textFieldToArray("A\r \r\tC\t"), (Lines{"A", " ", "\tC\t"}));
    EXPECT_EQ(textFieldToArray("A\r\nB", "\r\n"), (Lines{"A", "B"}));
}

TEST(MyUtil, ARowEndsAtItsFirstEmptyCell) {
    EXPECT_EQ(textFieldToArrayArray("1, 2\r3,,5\r \r,4\r 6,\r\r7"),
              (Grid<std::string>{{"1", " 2"}, {"3"}, {}, {}, {"6"}}));
    // The last two arguments are the first row and column to fill; the places before them become
    // empty.
    EXPECT_EQ(textFieldToArrayArray("1,2", ",", 2, 3), (Grid<std::string>{{}, {"", "", "1", "2"}}));
}

TEST(MyUtil, OnlyAWholeTextIsANumber) {
    EXPECT_EQ(to_number(" -12.5 "), -12.5);
    // 1e999 is too large for a double, and the last digit is a full-width one.
    for (const char* text : {"", "12a", "1 2", "nan", "inf", "1e999", "１"}) EXPECT_FALSE(to_number(text)) << text;
}

TEST(MyUtil, ADrawIncludesBothBounds) {
    support::Dice dice;
    // -3 to 23 holds 27 values, so the highest roll must give the last of them and not 24. With
    // crossed bounds the first one comes back.
    dice.script = {0, 0.999999, 0.999999};
    EXPECT_EQ(xGetRandom(dice, -3, 23), -3);
    EXPECT_EQ(xGetRandom(dice, -3, 23), 23);
    EXPECT_EQ(xGetRandom(dice, 1, 0), 1);
}

TEST(MyUtil, OnlyDigitsBecomeFullWidth) {
    EXPECT_EQ(Han2Zen(-120), "-１２０");
    EXPECT_EQ(Han2Zen("ねこ3,456/789:"), "ねこ３,４５６/７８９:");
}

TEST(OneBased, RefusesEntryZeroAndEntriesPastTheEnd) {
    const OneBased<int> list{7, 8};
    EXPECT_EQ(list[2], 8);
    EXPECT_THROW(list[0], std::out_of_range);
    EXPECT_THROW(list[3], std::out_of_range);
}

}  // namespace
}  // namespace mewcrest
