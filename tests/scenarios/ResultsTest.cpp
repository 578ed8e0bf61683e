/*
 * Checks what follows the end of a race: stars, medal, experience, lucky wheel, rating request,
 * gift bag, and the ways on by replay, skip or next stage. Each test starts inside the first stage
 * with a wheel of known prizes, wins or loses through the fixture's helpers, and compares jewels,
 * gas and items with their values from before. Win and loss counters are set just below their
 * limits, so that one or two races are enough to reach them.
 */
#include "core/app/StringTable.h"
#include "race/results/StageRules.h"
#include "support/ScenarioCareer.h"

#include <gmock/gmock.h>

namespace cliffhop {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Results : public support::CareerScenario {
protected:
    /// At the start of the first stage, whose wheel gives three gears whatever is drawn.
    void SetUp() override {
        // The app has to be running first, because the stage changed below belongs to its tables.
        // The changes come before the stage is entered, so that the race is run with them.
        startAtMenu();
        // The first two numbers of an entry are the item and its amount: item 10, three of it.
        // Five equal entries make the draw irrelevant.
        stage(0).setLuckyWheelProps("10,3,20;10,3,20;10,3,20;10,3,20;10,3,20");
        stage(0).setRankTime(100);
        enterStage(0);
    }

    // A lit star appears under either of two picture names, so both are counted.
    int litStars() const { return count("over_icon_star_light") + count("over_icon_star_light1"); }
    static int gears() { return states().getItemCountByCode(10); }
};

TEST_F(Results, AReplayAfterAWinCostsGasAndABetterTimeEarnsTheMedal) {
    // Read after the stage has been entered, so the difference later is the price of the replay
    // alone.
    const int gas = states().getCurGas();
    // A slow first ride leaves room for the second one to beat it.
    play("ride slowly \n until lw_btn_start");
    EXPECT_FALSE(sees("over_txt_history_highest"));
    EXPECT_FALSE(sees("over_icon_medal"));
    EXPECT_FALSE(sees("over_btn_replay")) << "the wheel comes first";
    const float slowTime = stage(0).getBestTime();
    spinWheel();
    play("tap lw_btntxt_close \n tap over_btn_replay");
    EXPECT_EQ(states().getCurGas(), gas - config().getGasCost());

    play("ride \n until over_icon_medal");
    EXPECT_LT(stage(0).getBestTime(), slowTime);
    EXPECT_EQ(count(raceTimeText(stage(0).getBestTime())), 2) << "as the best time and as this race's";
    EXPECT_THAT(playedSounds(), Contains("se_newrecord.mp3"));
    // The second win pays the stage's money in full again.
    EXPECT_EQ(states().getSumGetCoinsByStage(), 2 * stage(0).getMoney());
}

TEST_F(Results, AReplayAfterACrashIsFreeButCostsAStar) {
    const int gas = states().getCurGas();
    loseRace();
    EXPECT_TRUE(sees("over_txt_youlose"));
    EXPECT_THAT(host().calls, Contains(HasSubstr("game_failed")));

    play("tap over_btn_replay \n ride \n until lw_btn_start");
    EXPECT_EQ(states().getCurGas(), gas);
    EXPECT_EQ(litStars(), 2);
    EXPECT_EQ(stage(0).getStageLevel(), 2);
    // One star lost also costs a fifth of the experience. The multiplication has to come first, as
    // 4 / 5 alone is zero in integer arithmetic.
    EXPECT_EQ(states().getCurExp(), stage(0).getExp() * 4 / 5);
}

TEST_F(Results, ANewLevelIsCelebrated) {
    // One point below the limit of the first level, so the experience from a single win is enough
    // to cross it.
    states().setCurExp(GameApp::getLevelExp(1) - 1);
    play("ride \n until over_expbar_lvup");
    EXPECT_EQ(states().getCurLevel(), 2);
    EXPECT_TRUE(sees("2"));
    EXPECT_THAT(playedSounds(), Contains("se_levelup.mp3"));
}

TEST_F(Results, TheNextStageWaitsForGas) {
    winRace();
    app().setGas(config().getGasCost() - 1);
    play("tap over_btn_nextstage \n until \"Not enough gas\" \n tap dialog_btn_no");
    // Declining the gas leaves the finished stage current; the next one must not be selected
    // before its gas is paid.
    EXPECT_EQ(app().getCurStageID(), 0);
    EXPECT_TRUE(sees("over_btn_nextstage"));
}

TEST_F(Results, ALostStageCanBeSkippedForJewels) {
    const int price = stage(0).getSkipCost();
    const int gas = states().getCurGas();
    loseRace();
    EXPECT_FALSE(sees("over_btn_nextstage"));

    states().setDiamond(price - 1);
    play("tap over_btn_skip \n until \"Not enough jewels\" \n tap dialog_btn_no");
    EXPECT_TRUE(stage(1).isLocked());

    states().setDiamond(price);
    // The skip goes directly into the next stage. It takes that stage's gas as well as the jewels,
    // and restores the life lost before.
    play("tap over_btn_skip \n until \"Stage 1-2\"");
    EXPECT_EQ(states().getDiamond(), 0);
    EXPECT_EQ(states().getCurGas(), gas - config().getGasCost());
    EXPECT_EQ(app().lifeCount, config().getLifeMaxCount());
    // Skipping opens the next stage without counting this one as won.
    EXPECT_FALSE(stage(0).isFinished());
    // The tag counts stages from zero, so 1-0 is the stage that the screen calls 1-1.
    EXPECT_THAT(host().calls, Contains(HasSubstr("cost_on=skip_stage,cost_tag=1-0")));

    enterStage(0);
    loseRace();
    EXPECT_TRUE(sees("over_btn_nextstage")) << "it is open now";
    EXPECT_FALSE(sees("over_btn_skip"));
}

TEST_F(Results, TheWheelSpinsOnceMoreForJewelsAndChargesOnce) {
    const int price = stage(0).getLuckyWheelCost();
    // Enough for three spins, so a second charge would show as one price left instead of two.
    states().setDiamond(3 * price);
    play("ride");
    spinWheel();
    EXPECT_EQ(gears(), 3);

    const Vec2 again = find("lw_btntxt_tryagain").box.center();
    const std::string tap = formatText("tap %d %d \n", again.x - 60, again.y);
    // Two taps in a row on the same spot: the second must neither charge nor spin again. Gears go
    // from 3 to 6.
    play(tap + tap + "gone lw_alert_bg \n until lw_btntxt_close \n wait 0.5");
    EXPECT_EQ(states().getDiamond(), 2 * price);
    EXPECT_EQ(gears(), 6);
    EXPECT_FALSE(sees("lw_btntxt_tryagain"));

    play("tap lw_btntxt_close \n until over_btn_nextstage");
    EXPECT_FALSE(sees("lw_turn_wheel"));
}

TEST_F(Results, DecliningTheStoreForAnotherSpinClosesTheWheel) {
    play("ride");
    spinWheel();
    // Refusing the store also gives up the extra spin, so the script goes on to the results
    // without touching the wheel again.
    play("tap lw_btntxt_tryagain \n until \"Not enough jewels\" \n tap dialog_btn_no \n until over_btn_nextstage");
    EXPECT_EQ(gears(), 3);
}

TEST_F(Results, ABadPrizeListNeverKeepsThePlayerAtTheWheel) {
    stage(0).setLuckyWheelProps("x;;999,1,100"); // The only prize is an item that does not exist.
    // The helper has to get past the wheel even though it has no valid prize to give.
    winRace();
    play("tap over_btn_replay");

    stage(0).setLuckyWheelProps("");
    play("ride \n tap 10 10 \n until over_btn_nextstage");
}

TEST_F(Results, EveryThirdWinAsksForARatingUntilItIsGiven) {
    // Two wins are already counted, so the next is the third.
    config().setWinCount(2);
    winRace();
    play("until dialog_rateus_title");
    EXPECT_FALSE(sees("over_btn_replay"));
    play("tap dialog_btn_close \n tap over_btn_replay");
    // Closing the request resets the counter without paying, so it will be asked again after three
    // more wins.
    EXPECT_EQ(config().getWinCount(), 0);
    EXPECT_EQ(states().getDiamond(), 0);

    config().setWinCount(2);
    winRace();
    play("tap dialog_btn_rateus \n tap over_btn_replay");
    // The bonus is paid for the tap that opens the market page.
    EXPECT_EQ(states().getDiamond(), config().getRateUsBonusNum());
    EXPECT_THAT(host().openedUrls, Contains(HasSubstr("market://")));

    config().setWinCount(2);
    winRace();
    play("until over_btn_replay");
    // The counter is at its limit again, but the rating has been given.
    EXPECT_FALSE(sees("dialog_rateus_title"));
}

TEST_F(Results, AChallengerHasALineForEachOutcome) {
    enterStage(4);
    loseRace();
    // Stage 4 is the fifth, hence 05 in the key of its line.
    EXPECT_TRUE(sees(tr("talk_1_05_lost")));

    play("tap guide_bg \n tap over_btn_replay");
    winRace();
    playUntil([this] { return sees(tr("talk_1_05_won")); });
}

TEST_F(Results, ShowsTheMotorbikeChosenInTheQuickSelector) {
    app().getTagMotorModelByID(2)->setIsUnlocked(1);
    loseRace();
    play("tap over_car_selector \n tap dialog_btn_blank \n gone sps_card_bg \n wait 0.1");
    EXPECT_EQ(states().getCurSeledCar(), 2);
    EXPECT_TRUE(sees("motor_small_2"));
    EXPECT_FALSE(sees("motor_small_1"));
}

TEST_F(Results, TheNinthLossBringsAGiftBag) {
    // This loss is the eighth and brings nothing; the one after the replay is the ninth, which
    // also sets the counter back to zero.
    config().setLoseCount(7);
    loseRace();
    EXPECT_EQ(app().getCurGiftBag(), nullptr);

    play("tap over_btn_replay");
    loseRace();
    EXPECT_NE(app().getCurGiftBag(), nullptr);
    EXPECT_EQ(config().getLoseCount(), 0);
}

} // namespace
} // namespace cliffhop
