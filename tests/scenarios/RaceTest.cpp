/*
 * Rides through whole races with scripts of taps, keys, waits and rides, then checks what is on
 * the screen, in the saved states and in the play layer. The fixture takes a test from the menu
 * through the loading screen to the moment the controls appear. From there a test sets jewels,
 * gas, lives or nitro directly and plays the step that spends them. These values live in the
 * shared objects behind app(), states() and tables(), so they have to be set before the step that
 * reads them.
 */
#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/scenes/KvLoadingScene.h"
#include "core/tables/GameTables.h"
#include "drive/Ride.h"
#include "engine/scene/Director.h"
#include "race/bike/KvMotorCarObj.h"
#include "race/play/KvPlayLayer.h"
#include "race/scene/KvPlayScene.h"
#include "support/Scenario.h"

#include <gmock/gmock.h>

namespace cliffhop {
namespace {

using State = KvPlayScene::State;
using testing::Contains;
using testing::HasSubstr;

// The helpers build on each other: startRace() opens the menu and calls load(), and load() relies
// on a menu that is already up. The static accessors dereference the race on screen without a
// check, so they are for use only while a race scene is showing.
class Race : public support::Scenario {
protected:
    /// From the menu to the loading screen, as a stage selector or a lobby would.
    void load(int mapId, int stageId, GameMode mode = GameMode::Career) {
        // The scene switch is told only the destination, so the mode, map and stage have to be in
        // the app before it is called.
        app().setGameMode(mode);
        app().setCurMapID(mapId);
        app().setCurStageID(stageId);
        KvLoadingScene::switchScene(Destination::Race);
        // Waiting for the loading tip first makes sure that the timer seen afterwards belongs to
        // the new race and not to one that was still on screen.
        play("until load_tip_box \n until play_gametimer");
    }

    /// Up to the moment at which the controls appear on a stage without a guide or a talk.
    void startRace(GameMode mode = GameMode::Career, Options options = {}) {
        startAtMenu(std::move(options));
        load(1, 1, mode);
        play("until play_btn_pause");
    }

    // Looked up anew on each call, so a test does not keep a layer from before a restart by
    // accident.
    static KvPlayLayer& attempt() { return *raceOnScreen()->playLayer(); }
    static KvMotorCarObj& bike() { return *attempt().bike(); }
    static float bikeX() { return bike().position(BikePart::Chassis).x; }
};

TEST_F(Race, StartsFromTheStageSelectorAfterTheGuideAndTheCountDown) {
    startAtMenu();
    play(R"(
        tap ms_btn_single
        tap ms_mapbox_groupimg_1
        tap "01"
        until guide_start_tip
        wait 5
    )");
    // Five seconds in front of the guide start nothing; the race waits for the tap.
    EXPECT_EQ(raceOnScreen()->state(), State::Waiting);

    // The key goes down before the count-down and is not released, which is what the later
    // distance check depends on.
    play("key d down \n tap guide_start_tip");
    const float startX = bikeX();
    play("until play_counter_3 \n until play_counter_2 \n until play_counter_1 \n until play_counter_go");
    EXPECT_NEAR(bikeX(), startX, 30) << "the throttle is dead during the count-down";
    EXPECT_EQ(attempt().raceTime(), 0);

    play("until play_btn_speedup_on \n wait 2");
    EXPECT_GT(bikeX(), startX + 500) << "a key that was held before the start counts";
    EXPECT_FALSE(sees("play_counter_go"));
    EXPECT_TRUE(sees("Stage 1-1"));
    // Three rings, although the count-down shows four pictures: 3, 2, 1 and GO.
    EXPECT_EQ(std::ranges::count(playedSounds(), "se_ring.mp3"), 3);

    play("ride \n until over_txt_youwin");
    EXPECT_FALSE(sees("play_btn_speedup"));
    EXPECT_TRUE(app().currentStage()->isFinished());
}

TEST_F(Race, EachCareerCrashCostsALifeAndShowsTheLoss) {
    startRace();
    play("ride crash \n until over_txt_youlose");
    // The race began with three lives, and the crash took one.
    EXPECT_EQ(app().lifeCount, 2);
    play("tap over_btn_replay \n gone over_txt_youlose");
    EXPECT_TRUE(sees(":2"));

    // With one life left, the replay button offers the recorded run, once.
    play(R"(
        ride crash
        tap over_btn_replay
        until "Watch how a pro"
        tap dialog_btn_close
        tap over_btn_replay
        ride crash
        tap over_btn_replay
        until play_btn_pause
    )");
    // Two lives were left, and the two crashes in the script use them up. The replay after the
    // second one therefore starts over with the full three.
    EXPECT_EQ(app().lifeCount, 3);

    play("ride crash \n tap over_btn_backtohome \n until ms_top_bar");
}

TEST_F(Race, ThePauseHoldsEverythingAndNeverOutlivesTheScene) {
    startRace();
    // The throttle key stays down while the dialog opens, so a pause that let input or physics
    // through would show up as a changed position.
    play("key d down \n wait 1 \n key back press \n until pause_title_paused");
    const float time = attempt().raceTime();
    const float x = bikeX();
    const int nitro = states().getNOBoost();
    // Nitro is tried both by key and by button, because either could get past the dialog on its
    // own way.
    play("key up press \n tap play_btn_noboost \n wait 2");
    // Compared exactly and without a tolerance: a paused clock must not advance by even one frame.
    EXPECT_EQ(attempt().raceTime(), time);
    EXPECT_EQ(bikeX(), x);
    EXPECT_EQ(states().getNOBoost(), nitro);

    play("tap pause_btn_continue \n wait 0.5");
    EXPECT_GT(attempt().raceTime(), time);
    EXPECT_TRUE(sees("play_btn_speedup_on")) << "the key is still held";

    // The back key also closes the dialog that it can open.
    play("tap play_btn_pause \n key back press \n gone pause_title_paused 0.1");
    play("tap play_btn_pause \n tap over_btn_backtohome \n until ms_top_bar");
    // The director outlives the race scene, so a pause that was not lifted on the way home would
    // carry over into the menu.
    EXPECT_FALSE(director().isPaused());
}

TEST_F(Race, ARestartCostsGasAndAsksWhenThereIsNone) {
    startRace();
    states().setCurGas(3);
    // A single life, so that the full count shown after the restart can only come from the refill.
    app().lifeCount = 1;
    play("tap play_btn_pause \n tap over_btn_replay \n until play_counter_3 \n until play_btn_pause");
    // A restart takes 2 gas: 3 - 2 = 1. That is too little for the next one, which leads to the
    // dialogs below.
    EXPECT_EQ(states().getCurGas(), 1);
    EXPECT_TRUE(sees(":3"));

    // Without jewels the way leads to the store, and what is there on leaving it goes into the tank.
    const Weak<KvPlayLayer> before(&attempt());
    play(R"(
        tap play_btn_pause
        tap over_btn_replay
        until "Not enough gas"
        tap dialog_btn_yes
        until "Not enough jewels"
        tap dialog_btn_yes
        wait 1
    )");
    ASSERT_TRUE(app().getRunningStoreScene());
    // Set while the store is open, as a purchase there would do. Leaving it turns one jewel into
    // one gas: 1 + 4 = 5, with no jewels left.
    states().setDiamond(4);
    play("key back press \n wait 1");
    EXPECT_EQ(states().getCurGas(), 5);
    EXPECT_EQ(states().getDiamond(), 0);
    // Filling the tank does not restart by itself; the attempt from before the visit to the store
    // is still the one on screen.
    EXPECT_EQ(before.get(), &attempt());
}

TEST_F(Race, NitroIsSpentOnceAndBoughtWhenItHasRunOut) {
    startRace();
    states().setNOBoost(2);
    // The second press comes 0.2 seconds after the first, while the boost is still running, so the
    // count goes from 2 to 1 and not to 0.
    play("key up press \n wait 0.2 \n key up press \n wait 0.2");
    EXPECT_TRUE(bike().getIsBoosting());
    EXPECT_EQ(states().getNOBoost(), 1);

    states().setNOBoost(0);
    // One jewel short of the price of 100, so accepting the offer leads to the store first.
    states().setDiamond(99);
    play("tap play_btn_noboost \n until \"x 10\"");
    const float time = attempt().raceTime();
    play("wait 1");
    EXPECT_EQ(attempt().raceTime(), time) << "the race waits for the answer";

    play("tap dialog_btn_blank \n wait 1");
    ASSERT_TRUE(app().getRunningStoreScene());
    states().setDiamond(100);
    // On the return from the store the offer has to appear again by itself. The last short wait
    // gives the race clock time to move on after the purchase.
    play("key back press \n until \"x 10\" \n tap dialog_btn_blank \n until \":10\" \n wait 0.1");
    EXPECT_EQ(states().getDiamond(), 0);
    EXPECT_GT(attempt().raceTime(), time);
    EXPECT_THAT(host().calls, Contains(HasSubstr("cost_on=buy_n2o,cost_tag=10")));

    restart();
    // Still ten after a restart of the app: the purchase was saved, and buying alone did not use
    // up a boost.
    EXPECT_EQ(states().getNOBoost(), 10);
}

TEST_F(Race, TiltSteeringTakesThePlaceOfTheLeanButtons) {
    startRace();
    play("key right down \n wait 0.5");
    EXPECT_TRUE(sees("play_btn_rollforward_on"));
    EXPECT_GT(bike().leanPhase(), 0.5f);

    play("key right up \n tap play_btn_pause \n tap pause_txt_ctl_acc");
    // The choice is made inside the pause dialog, but the layout behind it changes only when the
    // race continues.
    EXPECT_TRUE(sees("play_btn_rollback")) << "not before the dialog closes";
    play("tap pause_btn_continue");
    EXPECT_FALSE(sees("play_btn_rollback"));
    EXPECT_EQ(find("play_btn_speeddown").point.x, 100);

    play("key left down \n wait 1"); // Without a sensor, the arrow keys tilt the device.
    // Leaning back gives a negative phase and leaning forward a positive one, as the check with
    // the right key shows.
    EXPECT_LT(bike().leanPhase(), -0.9f);
    play("key left up \n wait 1");
    EXPECT_NEAR(bike().leanPhase(), 0, 0.05f);

    const float x = bikeX();
    play("drag 820 200 820 200 1"); // Far from its picture, but on the throttle's side.
    EXPECT_GT(bikeX(), x + 100);
}

TEST_F(Race, TheRecordedRunIsPaidForOnceAndLeadsBackToTheRace) {
    // Six jewels against a replay cost of seven: the first attempt to pay has to fail by the
    // smallest amount.
    startAtMenu({}, [] { states().setDiamond(6); });
    app().getTagMapByID(1)->getTagStage(1)->setReplayCost(7);
    load(1, 1);
    play("until play_btn_lockedrec \n tap play_btn_playrec \n tap dialog_btn_blank \n wait 1");
    ASSERT_TRUE(app().getRunningStoreScene());
    // A visit to the store must not start the recorded run before it has been paid for.
    EXPECT_FALSE(attempt().isWatching());

    states().setDiamond(7);
    play(R"(
        key back press
        tap play_btn_playrec
        tap dialog_btn_blank
        until play_film_frame
    )");
    EXPECT_EQ(states().getDiamond(), 0);
    EXPECT_FALSE(sees("play_gametimer"));
    EXPECT_FALSE(sees("play_btn_speedup"));

    // The recorded run can be paused like a race. At its end it is played a second time without
    // payment before the player goes on to race.
    play(R"(
        tap play_btn_pause
        tap pause_btn_continue
        until rp_btn_replayrec 90
        tap rp_btn_replayrec
        gone rp_btn_playgame
        until rp_btn_playgame 90
        tap rp_btn_playgame
        until play_btn_speedup
    )");
    EXPECT_FALSE(sees("play_film_frame"));
    EXPECT_FALSE(sees("play_btn_lockedrec"));
    // No jewels are left by now, so the run can start only because it already belongs to the
    // player. The dialog has a plain OK button this time.
    play("tap play_btn_playrec \n tap dialog_btn_ok \n until play_film_frame");
}

TEST_F(Race, ARunThatIsMissingIsNotOfferedAndNeverWaitedFor) {
    constexpr int kNewStage = 20;
    startAtMenu({}, [] {
        // The copy keeps the track and settings of a normal stage and differs in its ID, under
        // which there is no recorded run.
        auto& stages = app().getTagMapByID(1)->stages;
        stages.emplace_back(stages[1]).setStageID(kNewStage);
    });
    load(1, kNewStage);
    play("until play_btn_pause");
    EXPECT_FALSE(sees("play_btn_playrec"));
    // The crash leaves one life, which is when a career replay would otherwise offer the recorded
    // run. Here the replay has to go straight to the race.
    app().lifeCount = 2;
    play("ride crash \n tap over_btn_replay \n until play_btn_pause");

    // Nothing has been downloaded either.
    load(1, 0, GameMode::MultiWatch);
    // The limit of three seconds matters: with no run to play, the closing buttons must come at
    // once.
    play("until rp_btn_backtohome 3 \n tap rp_btn_backtohome \n until ms_multi_icon_create");
}

TEST_F(Race, TheChallengerIsExplainedOnceAndNeverBlocksTheStart) {
    startAtMenu();
    load(1, 9);
    play("tap guide_boss_tip \n until \"Roxy\" \n tap guide_bg \n until play_btn_pause");
    // On a restart the tip stays away, but the challenger still talks.
    play("tap play_btn_pause \n tap over_btn_replay \n until guide_bg");
    EXPECT_FALSE(sees("guide_boss_tip"));
    play("key back press \n until play_btn_pause");

    // With the first-run flag set again the tip returns, but there is no talk left to follow it.
    // The start must then come straight after the tip.
    tables().talks.clear();
    states().setisFirstRunBoss(true);
    play("tap play_btn_pause \n tap over_btn_replay \n tap guide_boss_tip \n until play_btn_pause");
}

TEST_F(Race, EachTickOfAChallengersCountDownCountsForTheDailyMission) {
    startAtMenu();
    KvDailyMissionInfo& mission = *app().getDailyMissionInfoByCode(static_cast<int>(DailyTask::RaceChallenger));
    // A target of 10 leaves room for the six counts expected below.
    mission.target = 10;
    load(1, 1);
    play("until play_btn_pause \n wait 1");
    EXPECT_EQ(mission.getCurSchedule(), 0) << "no challenger rides here";

    load(1, 9);
    // The final second lets GO fade and end, which are the last two of the six counts.
    play("tap guide_boss_tip \n until \"Roxy\" \n tap guide_bg \n until play_btn_pause \n wait 1");
    EXPECT_EQ(mission.getCurSchedule(), 6) << "3, 2, 1, GO, its fading and its end";
}

TEST_F(Race, EveryChallengerSpeaksInHisOwnName) {
    start();
    for (const KvMapData& map : tables().maps) {
        for (const KvStageDate& stage : map.stages) {
            const KvBossTalking* talk = app().getBossTakingInfoById(map.getMapID(), stage.getStageID());
            // Fails in both directions: for a challenger without a talk, and for a talk on a stage
            // without a challenger.
            ASSERT_EQ(talk != nullptr, stage.isChallenger()) << stage.getMapFile();
            // A stage without a talk skips the loop through its condition. The others need a line
            // for occasions 0, 1 and 2.
            for (int occasion = 0; talk && occasion < 3; ++occasion) {
                const KvTalkingInfo* line = app().getTalkingInfoByType(talk, occasion);
                ASSERT_TRUE(line) << stage.getMapFile();
                EXPECT_NE(tr(line->description), "");
                EXPECT_EQ(tr(app().getTagRiderModelByID(line->relatedId)->name), stage.getChallengerName());
            }
        }
    }
}

TEST_F(Race, AFlipChallengeCountsUpToItsTarget) {
    startAtMenu();
    tables().challenges = {
        {.id = 1, .mapId = 1, .stageId = 2, .type = 2, .subType = challenge::kBackFlips, .target = 5}};
    tables().currentChallenges = {KvCurMissionInfo(1)};
    tables().currentChallenges[0].setCurState(ChallengeState::Accepted);
    // The active mission is a pointer into the list, so the list is filled first and must not grow
    // or be replaced while the race runs.
    states().setActiveMission(&tables().currentChallenges[0]);
    load(1, 1);
    play("until play_btn_pause");
    EXPECT_TRUE(sees("play_title_backflip") && sees("0;5"));
    EXPECT_FALSE(sees("play_title_frontflip"));

    // The flips are reported straight to the delegate, so the count does not depend on how the
    // bike is ridden.
    attempt().getDelegate()->onPlayerFlipping(false, 7);
    attempt().getDelegate()->onFlipOver(FlipType::Back, 7);
    // Seven flips against a target of five: the flip label shows the real 7, while the progress
    // stops at 5;5.
    EXPECT_TRUE(sees("play_txt_backflip") && sees(":7") && sees("5;5"));

    // The replay begins a new attempt, so the progress must fall back to zero.
    play("gone play_txt_backflip 2 \n tap play_btn_pause \n tap over_btn_replay");
    EXPECT_TRUE(sees("0;5"));
}

TEST_F(Race, AMultiplayerRaceRestartsWhileLivesLastAndThenSellsThem) {
    startRace(GameMode::MultiCreate);
    play("tap play_btn_pause \n tap over_btn_replay");
    EXPECT_TRUE(sees("pause_title_paused")) << "there is no restarting a bet";

    states().setDiamond(20);
    // The crashes follow each other without a tap on a replay button, because this mode starts
    // again by itself while lives last.
    play(R"(
        tap pause_btn_continue
        ride crash
        ride crash
        ride crash
        until "Out of lives"
        tap dialog_btn_yes
        until "Not enough jewels"
        tap dialog_btn_yes
        wait 1
    )");
    states().setDiamond(21);
    // With 21 jewels the sale goes through and leaves 1, where 20 were refused. One more crash
    // then brings up the next dialog, with 50 in it.
    play("key back press \n until \"Out of lives\" \n tap dialog_btn_yes \n ride crash \n until \"50\"");
    EXPECT_EQ(states().getDiamond(), 1);

    // Nobody listens at the service's address.
    play(R"(
        tap dialog_btn_no
        until "could not be sent"
        tap dialog_btn_ok
        until ms_multi_icon_create
    )");
    // A result that could not be sent leaves no record behind, and the player still gets back to
    // the multiplayer menu.
    EXPECT_TRUE(states().netGameRecords().empty());
}

TEST_F(Race, ALostMatchCanBeRacedAgainEvenWithoutTheService) {
    startRace(GameMode::Tournament);
    EXPECT_FALSE(sees("play_btn_noboost"));
    play("key up press \n ride crash \n until mplay_result_lose");
    EXPECT_EQ(states().getCurTournamentState(), TournamentState::Failed);

    play("tap dialog_btn_blank2 \n wait 1");
    ASSERT_TRUE(app().getRunningStoreScene());
    states().setDiamond(10);
    // Racing again costs 10 jewels and turns the failed tournament back into a running one, so the
    // win that follows counts as its first.
    play("key back press \n tap dialog_btn_blank2 \n ride \n until mplay_result_win");
    EXPECT_EQ(states().getDiamond(), 0);
    EXPECT_EQ(states().getCurTournamentState(), TournamentState::Running);
    EXPECT_EQ(tables().tournaments[0].getCurSchedule(), 1);
}

} // namespace
} // namespace cliffhop
