/*
 * Checks how the player's holdings change through item commands, spending, the bag and motor
 * upgrades. Each test sets or grants amounts in the fixture's game state and reads back balances,
 * running totals, mission progress or stacks. Stacks are a limited view of the owned counts, so
 * the two are checked apart.
 */
#include "core/SmallGame.h"

#include <climits>

namespace cliffhop {
namespace {

using testing::ElementsAre;
using Items = support::SmallGame;

std::vector<int> countsOf(const std::vector<KvMotorPart>& stacks) {
    std::vector<int> counts;
    for (const KvMotorPart& stack : stacks)
        counts.push_back(stack.getItemCount());
    return counts;
}

TEST_F(Items, ACommandGrantsEachKindAndCountsIt) {
    // Each entry is a kind and an amount. Kind 99 is unknown: it is logged and skipped, and the
    // 20,2 after it must still be granted.
    states().addItemByCmd("0,2000|1,50|3,20|99,1|20,2");
    EXPECT_EQ(states().getMoney(), 2000);
    EXPECT_EQ(states().getSumGetCoins(), 2000);
    EXPECT_EQ(states().getDiamond(), 50);
    EXPECT_EQ(states().getSumGetJewels(), 50);
    EXPECT_EQ(states().getSumGetJewelsByLW(), 50);
    EXPECT_EQ(states().getCurExp(), 20);
    EXPECT_EQ(states().getItemCountByCode(20), 2);
    EXPECT_EQ(states().getItemCountByCode(99), 0);
    EXPECT_THAT(log_, testing::Contains("Unkown Item!"));
}

TEST_F(Items, AmountsStopAtTheLargestIntAndAtZero) {
    // One round fits an int, but 2000000000 twice is 4000000000, so the second round must stop at
    // 2147483647 in balances and totals alike.
    for (int round = 0; round < 2; ++round)
        states().addItemByCmd("0,2000000000|1,2000000000|10,2000000000");
    for (const int amount : {states().getMoney(), states().getDiamond(), states().getItemCountByCode(10),
                             states().getSumGetCoins(), states().getSumGetJewels(), states().getSumGetJewelsByLW()})
        EXPECT_EQ(amount, INT_MAX);

    states().setMoney(300);
    states().deleteMoney(500);
    EXPECT_EQ(states().getMoney(), 0);

    // A reward can take some away, but never more than there is.
    states().setMoney(300);
    states().setDiamond(20);
    states().addItemByCmd("0,-500|1,-50");
    EXPECT_EQ(states().getMoney(), 0);
    EXPECT_EQ(states().getDiamond(), 0);
}

TEST_F(Items, OnlyJewelsThatWereReallySpentCountForAChallenge) {
    const KvCurMissionInfo& mission = accept(kBuyParts);
    states().setDiamond(6);
    // Spending 0 and buying a coin pack leave the mission at 0. With 5 jewels left, the first
    // request for 10 takes those 5 and counts; the second finds none and does not.
    states().deleteDiamond(0, Spending::MissingParts);
    states().deleteDiamond(1, Spending::CoinPack);
    EXPECT_EQ(mission.getCurSchedule(), 0);
    states().deleteDiamond(10, Spending::MissingParts);
    EXPECT_EQ(states().getDiamond(), 0);
    states().deleteDiamond(10, Spending::MissingParts);
    EXPECT_EQ(mission.getCurSchedule(), 1);
}

TEST_F(Items, TheBagShowsStacksAndRemovalIsAllOrNothing) {
    states().addItemByCmd("10,20|20,7|10,5");
    states().updateInventoryItems();
    // Part 10 comes to 20 + 5 = 25, shown as 10, 10 and 5. Kind 20 stacks by 5, so 7 become 5 and
    // 2.
    EXPECT_THAT(countsOf(states().partStacks()), ElementsAre(10, 10, 5));
    EXPECT_THAT(countsOf(states().blueprintStacks()), ElementsAre(5, 2));

    // 26 is one more than is owned. A refusal must leave all 25 in place, or the removal of
    // exactly 25 below would fail.
    EXPECT_FALSE(states().removeItemFromList(10, 26));
    EXPECT_FALSE(states().removeItemFromList(10, -1));
    EXPECT_TRUE(states().removeItemFromList(10, 25));
    EXPECT_TRUE(states().removeItemFromList(20, 3));
    EXPECT_TRUE(states().partStacks().empty());
    EXPECT_THAT(countsOf(states().blueprintStacks()), ElementsAre(4));
}

TEST_F(Items, AFullBagHidesWhatIsStillOwned) {
    // 275 parts at 10 a stack need 28 stacks, the last holding 5. They use up the bag, so kind 11
    // gets no stack although its 4 are owned. The last stack then has room for 5 more, and after
    // that for none.
    states().addItemByCmd("10,275|11,4");
    states().updateInventoryItems();
    EXPECT_EQ(states().partStacks().size(), GameStates::kMaxStacks);
    EXPECT_EQ(states().partStacks().back().code, 10);
    EXPECT_EQ(states().getItemCountByCode(11), 4);
    EXPECT_EQ(states().addItemToInventory(10, 5), 1);
    EXPECT_EQ(states().addItemToInventory(10, 1), 0);
}

TEST_F(Items, AnUpgradeCompletesWhenItsTimeHasRunOut) {
    KvMotorUpgradeType& part = *app().getTagMotorUpgradeTypeByID(1, 1);
    part.setCurUpgradeLevel(1);
    part.setCurUpgradeTime(wallClockSeconds());
    // The skips add up: at 60 seconds the speed is still 100, at 61 it is 110. The last step makes
    // sure that a finished upgrade is not applied a second time.
    for (const auto& [seconds, speed] : {std::pair{60, 100}, {1, 110}, {600, 110}}) {
        host_.skipSeconds(seconds);
        states().updateCurMotorDatas(1);
        EXPECT_EQ(tables().motors[0].getCurMaxSpeed(), speed);
    }
    EXPECT_EQ(part.getCurLevel(), 1);
}

} // namespace
} // namespace cliffhop
