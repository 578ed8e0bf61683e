/*
 * Opens the stage selector from the menu and checks which stages it lets the player start, what it
 * charges in gas and jewels, and how it turns pages. Progress is written into the tables by the
 * callback given to startAtMenu(), before the selector is opened. Several tests restart the app at
 * the end, to show that the charge or the unlocking was saved.
 */
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "engine/input/Input.h"
#include "support/Scenario.h"

#include <gmock/gmock.h>

namespace cliffhop {
namespace {

class StageSelector : public support::Scenario {
protected:
    void openTheHills() { play("tap ms_btn_single\ntap ms_mapbox_groupimg_1\nwait 1"); }
};

// Counts from zero within the first map: stage(0) is the box labelled 01. The reference leads into
// the app's tables, so a change made through it takes effect there.
KvStageDate& stage(int index) {
    return *app().getTagMapByID(1)->getTagStage(index);
}

void finishStages(int count) {
    for (int index = 0; index < count; ++index) {
        stage(index).setStageState(1);
        // The levels repeat as 1, 2, 3, so two finished stages get levels 1 and 2 and their marks
        // can be told apart.
        stage(index).setStageLevel(static_cast<short>(index % 3 + 1));
    }
}

TEST_F(StageSelector, OpensTheStageAfterTheLastFinishedAndTakesItsGas) {
    startAtMenu({}, [] { finishStages(2); });
    const int gas = states().getCurGas();
    play("tap ms_btn_single\nuntil \"2;20\"\ntap ms_mapbox_groupimg_2\nwait 0.5");
    EXPECT_FALSE(sees("ms_title_selstage")) << "that map is locked";

    // A tap on a locked stage must neither start it nor take gas.
    play("tap ms_mapbox_groupimg_1\ntap ss_lock_num_box 1\nwait 0.5");
    EXPECT_EQ(states().getCurGas(), gas);
    EXPECT_TRUE(sees("ss_stage_mark_1") && sees("ss_stage_mark_2") && sees("ss_stage_mark_0"));

    play("tap \"03\"\nuntil load_tip_box 1");
    EXPECT_EQ(app().getGameMode(), GameMode::Career);
    EXPECT_EQ(app().currentStage(), &stage(2));

    restartAtMenu();
    // The 2 gas are taken when the race starts, and are still gone after a restart although the
    // race was never finished.
    EXPECT_EQ(states().getCurGas(), gas - 2);
    EXPECT_FALSE(stage(2).isLocked());
    EXPECT_TRUE(stage(3).isLocked());
}

TEST_F(StageSelector, OpensOnTheLastRacedStageAndTurnsItsPages) {
    startAtMenu({}, [] {
        // Stages 0 to 11 are finished and 11 was raced last, so the selector opens on the page
        // that also holds box 13, the last page.
        finishStages(12);
        app().getTagMapByID(1)->lastStage = 11;
    });
    openTheHills();
    EXPECT_TRUE(sees("13"));
    EXPECT_FALSE(sees("ss_right_arrow"));

    // A drag of 150 leaves the page where it is, and one of 200 turns it.
    play(R"(
        tap ss_left_arrow
        until "01" 1
        wait 0.5
        drag 700 400 550 400   # too short
        wait 0.5
        until "01" 0
        drag 700 400 500 400
        gone "10" 1
        tap ss_page_tab_normal
        until "01" 1
        tap ss_btn_close
        gone ms_title_selstage 1
    )");
}

TEST_F(StageSelector, SellsAStageOnceAndThenAsksForGas) {
    startAtMenu({}, [] {
        finishStages(1);
        stage(1).setUnlockCost(50);
        stage(7).setUnlockCost(0); // Leaves the second stage the only one for sale.
        // One jewel short of the price of 50, so the first tap has to end in the store with
        // nothing charged.
        states().setDiamond(49);
        app().setGas(1);
    });
    openTheHills();
    play("until \":50\" 0\ntap ss_lock1_num_box\nwait 1");
    EXPECT_NE(app().getRunningStoreScene(), nullptr);
    EXPECT_EQ(states().getDiamond(), 49);

    states().setDiamond(60);
    // The first tap buys the stage, 60 - 50 = 10. It does not start, as 1 gas is too little, and
    // the offer to fill the tank is declined.
    play("key back press\nwait 1\ntap ss_lock1_num_box\ntap dialog_btn_no\nwait 0.5");
    EXPECT_EQ(states().getDiamond(), 10);
    EXPECT_THAT(host().calls, testing::Contains(testing::HasSubstr("cost_on=unlock_stage,cost_tag=1-1")));

    play(R"(
        tap "02"
        tap dialog_btn_yes   # to filling the tank
        gone ms_title_selstage 0.1
        wait 0.5
        tap dialog_btn_yes   # to its price
    )");
    restartAtMenu();
    EXPECT_FALSE(stage(1).isLocked());
    // The 10 remaining jewels became 10 gas on top of the 1 already there. Had the race started as
    // well, 2 would be missing.
    EXPECT_EQ(states().getCurGas(), 11);
}

TEST_F(StageSelector, TwoBoxesLetGoTogetherStartOneRaceForOneFill) {
    startAtMenu({}, [] { finishStages(3); });
    const int gas = states().getCurGas();
    openTheHills();
    // Two fingers on the first two stages, lifted in the same frame: both bounces end together.
    using engine::TouchPhase;
    // Both positions are taken before the first touch, while the boxes are at rest.
    const Vec2 first = find("01").box.center();
    const Vec2 second = find("02").box.center();
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        engine::input().postTouch(phase, 0, first);
        engine::input().postTouch(phase, 1, second);
        play("wait 0.05");
    }
    play("until load_tip_box 1");
    // One fill of 2 and not 4: the first box wins and the second must find the race already
    // chosen.
    EXPECT_EQ(states().getCurGas(), gas - 2);
    EXPECT_EQ(app().currentStage(), &stage(0));
}

TEST_F(StageSelector, StartsNothingOnceItIsClosing) {
    startAtMenu();
    const int gas = states().getCurGas();
    openTheHills();
    // The back key comes right after the tap, before the box has finished its bounce, so closing
    // has to cancel the start.
    play("tap \"01\"\nkey back press\nwait 1");
    EXPECT_TRUE(sees("ms_title_selmap"));
    EXPECT_EQ(states().getCurGas(), gas);
}

} // namespace
} // namespace cliffhop
