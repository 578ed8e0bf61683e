/*
 * Feeds the text helpers both well-formed and broken input and expects a defined result each time:
 * for placeholders without a fitting argument, for numbers out of range, and for point and item
 * lists with short entries.
 */
#include "core/base/Format.h"
#include "core/base/ItemCommand.h"
#include "core/base/ListText.h"

#include <gmock/gmock.h>

#include <climits>

namespace cliffhop {
namespace {

TEST(Format, FillsPlaceholdersAndSurvivesWrongOnes) {
    // An argument of another type is converted, so 1e30 for %d stops at 2147483647. A placeholder
    // without an argument vanishes, %n and %x stay as text, and the huge width ends at 64
    // characters.
    const std::pair<std::string, std::string> cases[] = {
        {formatText("%d-%02d %s", 3, 7, "go"), "3-07 go"},
        {formatText("%.2f %f %ld", 1.239f, 2, MyInt(9)), "1.24 2.000000 9"},
        {formatText("[%4d][%-4d][%04d][%+d]", 5, 5, -5, 5), "[   5][5   ][-005][+5]"},
        {formatText("%2$s %1$d", 1, std::string("二")), "二 1"},
        {formatText("100%% or 50% done, %", 1), "100% or 50% done, %"},
        {formatText("%s/%d/%d", 4, "four", 1e30), "4/four/2147483647"},
        {formatText("%d%s%9$d|%n %x", 1), "1|%n %x"},
        {formatText("%s", "%s%s"), "%s%s"},
        {formatText("%99999999999d", 1), std::string(63, ' ') + "1"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Numbers, AreDefinedForEveryText) {
    EXPECT_EQ(toInt(" -12abc"), -12);
    EXPECT_EQ(toInt("abc"), 0);
    EXPECT_EQ(toInt("99999999999999999999999"), INT_MAX);
    // The view covers just "12", so reading must stop at its end and not run on to the 3.
    EXPECT_EQ(toInt(std::string_view("123", 2)), 12);
    EXPECT_EQ(do_strtod("nan"), 0);
    EXPECT_TRUE(std::isfinite(toFloat("1e300")));
}

TEST(ListText, ReadsPoints) {
    EXPECT_EQ(getPointByStr("3.5,-2"), (Vec2{3.5f, -2}));
    EXPECT_EQ(getPointByStr("7"), (Vec2{7, 7}));
    EXPECT_EQ(getPointByStr("7,"), (Vec2{7, 0}));
    EXPECT_EQ(getPointByStr(""), Vec2{});
}

TEST(ListText, ASemicolonListEndsAtAnEntryWithoutAComma) {
    // The lone 5 ends the list, so the 6,7 after it is not counted.
    EXPECT_EQ(semicolonEntries("1,2;3,4;5;6,7").size(), 2u);
}

TEST(ItemCommand, SkipsShortEntriesAndExtraFields) {
    const auto items = parseItemCommand("|0,5|x|1,50,9|");
    // The x has no amount and is dropped; the 9 is a third field and is ignored.
    EXPECT_THAT(items, testing::ElementsAre(ItemAmount{0, 5}, ItemAmount{1, 50}));
    EXPECT_EQ(makeItemCommand(items), "0,5|1,50");
    EXPECT_THAT(parseItemCommand("120"), testing::ElementsAre(ItemAmount{120, 120}));
}

} // namespace
} // namespace cliffhop
