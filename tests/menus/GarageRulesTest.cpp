/*
 * Checks the garage's deals at their exact limits: buying a motorbike, starting an upgrade,
 * installing it and paying to finish it early. The tests set up prices and stock in the loaded
 * tables and the player's state, then compare the returned Deal with what was taken. A refused
 * deal must leave coins, jewels and items as they were. Time is moved through the host's clock, so
 * nothing waits for real.
 */
#include "core/tables/GameTables.h"
#include "menus/garage/Upgrades.h"
#include "support/CoreTest.h"

namespace cliffhop {
namespace {

class GarageRules : public support::CoreTest {
protected:
    /// The first motorbike's first part, whose next level takes 30 minutes and costs 100 coins, 4 jewels and items.
    static KvMotorUpgradeType& part() { return motor().upgradeTypes[0]; }
    static KvMotorModel& motor() { return tables().motors[0]; }

    // Coins and jewels are set, but items are added to what is already held, so a second call in
    // one test piles up items. The level entry is overwritten, which keeps the price the same
    // whatever the tables ship.
    static void stockUp(int coins, int jewels, std::string_view items) {
        part().levels[0] = {1, {.speed = 30, .grip = 5}, "12,2,5|13,1,8", 100, 4, 30};
        states().setMoney(coins);
        states().setDiamond(jewels);
        states().addItemByCmd(items);
    }
};

TEST_F(GarageRules, SellsALockedMotorbikeForExactlyItsPrice) {
    const struct {
        int unlockType, coins, jewels;
        Deal deal;
        int coinsLeft, jewelsLeft;
    } cases[] = {
        {KvMotorModel::kUnlockWithCoins, 499, 900, Deal::ShortOfCoins, 499, 900},
        {KvMotorModel::kUnlockWithCoins, 500, 900, Deal::Done, 0, 900},
        {KvMotorModel::kUnlockWithJewels, 900, 499, Deal::ShortOfJewels, 900, 499},
        {1, 900, 900, Deal::NotOnOffer, 900, 900},
        {KvMotorModel::kUnlockWithJewels, 900, 500, Deal::Done, 900, 0},
    };
    KvMotorModel& offer = tables().motors[1];
    offer.unlockPrice = 500;
    for (const auto& [unlockType, coins, jewels, deal, coinsLeft, jewelsLeft] : cases) {
        SCOPED_TRACE(formatText("type %d with %d coins and %d jewels", unlockType, coins, jewels));
        offer.unlockType = unlockType;
        // Locks the motorbike again, since an earlier row may have sold it.
        offer.setIsUnlocked(-1);
        states().setMoney(coins);
        states().setDiamond(jewels);
        EXPECT_EQ(buy(offer), deal);
        EXPECT_EQ(offer.isLocked(), deal != Deal::Done);
        EXPECT_EQ(states().getMoney(), coinsLeft);
        EXPECT_EQ(states().getDiamond(), jewelsLeft);
    }
    // The jewel sale also cost 500 but is not part of this sum.
    EXPECT_EQ(states().getSumCostCoinsInMotor(), 500);

    // The last sale left no jewels; with the price in hand again, the refusal can only come from
    // the motorbike being owned.
    states().setDiamond(500);
    EXPECT_EQ(buy(offer), Deal::NotOnOffer) << "it is not sold twice";
}

// Everything is short at first, and the answers show the order of the checks: items, then coins,
// then jewels. Success takes two of item 12 and one of item 13, leaving 0 and 2.
TEST_F(GarageRules, AnUpgradeTakesEverythingOrNothing) {
    stockUp(99, 3, "12,1|13,3");
    EXPECT_EQ(startUpgrade(motor(), part()), Deal::NotOnOffer);
    states().addItemTolist(12, 1);
    EXPECT_EQ(startUpgrade(motor(), part()), Deal::ShortOfCoins);
    states().setMoney(100);
    EXPECT_EQ(startUpgrade(motor(), part()), Deal::ShortOfJewels);
    EXPECT_EQ(states().getMoney(), 100);
    EXPECT_EQ(states().getItemCountByCode(12), 2);

    states().setDiamond(4);
    EXPECT_EQ(startUpgrade(motor(), part()), Deal::Done);
    EXPECT_EQ(states().getMoney(), 0);
    EXPECT_EQ(states().getDiamond(), 0);
    EXPECT_EQ(states().getItemCountByCode(12), 0);
    EXPECT_EQ(states().getItemCountByCode(13), 2);
    EXPECT_EQ(states().getSumCostCoinsInUpgrade(), 100);

    stockUp(100, 4, "12,2");
    EXPECT_EQ(startUpgrade(motor(), part()), Deal::NotOnOffer) << "it is already being built";
}

// Thirty minutes are 1800 seconds. At exactly 1800 nothing is left to wait, yet the part is
// installed one second later.
TEST_F(GarageRules, InstallsOnlyAfterTheLastSecondOrWhenTheClockGoesBack) {
    stockUp(100, 4, "12,2|13,1");
    ASSERT_EQ(startUpgrade(motor(), part()), Deal::Done);
    EXPECT_EQ(secondsLeft(part()), 1800);
    host_.skipSeconds(1800);
    EXPECT_EQ(secondsLeft(part()), 0);
    EXPECT_FALSE(installDueUpgrades(motor()));
    host_.skipSeconds(1);
    EXPECT_TRUE(installDueUpgrades(motor()));
    EXPECT_FALSE(installDueUpgrades(motor()));
    EXPECT_EQ(motor().getCurMaxSpeed(), motor().base.speed + 30);
    EXPECT_EQ(motor().getCurGrip(), motor().base.grip + 5);

    part().setCurUpgradeLevel(2);
    // A start time in the future means the clock was set back; the upgrade then counts as finished
    // instead of waiting longer.
    part().setCurUpgradeTime(DateTime().seconds() + 1);
    EXPECT_EQ(secondsLeft(part()), 0);
    EXPECT_TRUE(installDueUpgrades(motor()));
    EXPECT_EQ(part().getCurLevel(), 2);
}

TEST(FinishNow, CostsAJewelForEachStartedMinute) {
    // Started minutes round up: 3661 seconds are 61 minutes and one second, so 62 jewels.
    for (const auto& [seconds, price] : {std::pair{0, 0}, {59, 1}, {61, 2}, {3600, 60}, {3661, 62}})
        EXPECT_EQ(finishNowPrice(seconds), price) << seconds;
}

} // namespace
} // namespace cliffhop
