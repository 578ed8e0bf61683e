/*
 * Checks the coin counter, the gas counter and the combo box on a bare stage, through what they
 * show and what they report. Gas tests set the saved amount and the time of the last grant before
 * the widget is created, and the script then skips time forward.
 */
#include "menus/widgets/KvCtlComboBox.h"
#include "menus/widgets/KvCtlGasBox.h"
#include "menus/widgets/KvCtlMoneyBox.h"
#include "support/ScenarioStage.h"

#include <gmock/gmock.h>

namespace cliffhop {
namespace {

class Widgets : public support::StageScenario, public KvCtlComboBoxDelegate {
protected:
    void SetUp() override {
        start();
        newStage();
    }

    void showGas(int gas, int secondsSinceGrant) {
        states().setMaxGas(10);
        states().setCurGas(gas);
        // Dated back, so the countdown starts part of the way through its 300 seconds.
        states().setLastBonusTime(DateTime().seconds() - secondsSinceGrant);
        KvCtlGasBox::create(*stage().add(make<Node>(), {58, 560}), {570, 40});
    }

    void comboBoxSeledValChanged(KvCtlComboBox& sender) override { picks_.push_back(sender.getSeledValue()); }

    std::vector<int> picks_;
};

TEST_F(Widgets, TheCoinCounterFloatsEachChange) {
    stage().add(KvCtlMoneyBox::create(), {200, 400});
    states().addMoney(4000);
    play(R"(
        until "<4000" 1.5
        gone "<4000" 1
    )");
    states().deleteMoney(150);
    play(R"(until "=150" 1.5)");
    EXPECT_TRUE(sees("3850"));
}

TEST_F(Widgets, GasCountsDownAndComesBack) {
    showGas(7, 100);
    // 300 - 100 = 200 seconds. Skipping 550 more makes 650, which is two grants, 7 to 9; the long
    // skip stops at the maximum of 10.
    EXPECT_TRUE(sees("03:20"));
    play(R"(
        skip 550
        until "9;10" 1.5
        until "05:00" 0
        skip 9000
        until "10;10" 1.5
        gone "05:00" 1.5
        tap common_moneybox_btnplus
        until "already full"
    )");
}

TEST_F(Widgets, ARefillWithoutJewelsLeadsThroughTheStoreAndBack) {
    showGas(2, 10);
    play("tap common_moneybox_btnplus\nwait 0.5");
    EXPECT_EQ(find("com_bg_02").box.center(), windowSize().center());
    play(R"(
        tap dialog_btn_yes
        until "Not enough jewels"
        tap dialog_btn_yes
        until st_btn_close
    )");
    // Exactly the price of the refill, which adds 5 gas: 2 becomes 7 and the jewels return to 0.
    states().addDiamond(5);
    play(R"(
        tap st_btn_close
        until "Fill the tank?"
        tap dialog_btn_yes
        until "7;10"
    )");
    restart();
    EXPECT_EQ(states().getCurGas(), 7);
    EXPECT_EQ(states().getDiamond(), 0);
}

TEST_F(Widgets, TheComboBoxReportsEveryPick) {
    KvCtlComboBox& box = *stage().add(KvCtlComboBox::create(180), {300, 500});
    box.setDelegate(this);
    box.addComboItem(4, "Hills");
    box.addComboItem(0, "Anywhere");
    box.updateDorpDownList();
    EXPECT_TRUE(sees("Anywhere"));

    // Picking the same item again is reported too, so the delegate gets 4 twice.
    play(R"(
        tap common_combo_btn_drop
        tap Hills
        gone Anywhere
        tap common_combo_btn_drop
        wait 0.3
        tap Hills 2
        gone Anywhere
    )");
    EXPECT_THAT(picks_, testing::ElementsAre(4, 4));

    // No item has the value 9: the value reads 0 while the text stays.
    box.setSeledValue(9);
    EXPECT_EQ(box.getSeledValue(), 0);
    EXPECT_TRUE(sees("Hills"));
}

} // namespace
} // namespace cliffhop
