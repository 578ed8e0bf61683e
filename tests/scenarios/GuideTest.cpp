#include "core/app/StringTable.h"
#include "menus/garage/Purchase.h"
#include "race/results/StageRules.h"
#include "support/ScenarioCareer.h"
#include "support/ShippedPlan.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace cliffhop {
namespace {

class Guide : public support::CareerScenario {
protected:
    /// At the main menu with that guide about to begin.
    void startGuide(int index, Options options = {}) {
        start(std::move(options));
        states().setTeachIndex(index);
        play("until ms_top_bar");
    }

    void read(std::string_view key, Caller caller = Caller::current()) {
        awaitLine(key, caller);
        EXPECT_FALSE(sees("guide_helo")) << key;
        play("tap guide_bg", caller);
    }

    /// Taps the very corner of the highlight, which must lie on `control`, and so misses most controls.
    void press(std::string_view key, std::string_view control, Caller caller = Caller::current()) {
        awaitLine(key, caller);
        const Vec2 hole = find("guide_helo", {}, caller).box.center();
        EXPECT_TRUE(drawnAt(control, hole)) << key << " does not point at " << control;
        play(formatText("tap %d %d", hole.x - 42, hole.y - 42), caller);
    }

    void enterName() {
        read("guide_welcome");
        press("guide_name", "ms_bar_box");
        play("tap dialog_input_blank_bg \n type Kim \n tap dialog_btn_ok");
        read("guide_ready");
    }

    /// From the first start to the farewell: the name, the first stage, and the tour of the main menu.
    void followTheFirstGuides() {
        enterName();
        chooseFirstStage();
        winRace();
        press("guide_home", "over_btn_backtohome");
        read("guide_stars");
        read("guide_more");
        press("guide_missions", "ms_btn_mission");
        press("guide_missions_close", "mission_btn_close");
        press("guide_multiplayer", "ms_btn_multiplayer");
        press("guide_multiplayer_back", "ms_btn_back");
        press("guide_challenges", "ms_btn_challenge");
        read("guide_challenges_accept");
        read("guide_challenges_points");
        press("guide_challenges_close", "chl_btn_close");
        read("guide_farewell");
    }

    /// The last guide, on the results of a lost tenth stage: to the garage, where teaching ends.
    void followTheRivalsGuide() {
        press("guide_rivals", "over_btn_backtohome");
        press("guide_garage", "ms_btn_selectedcar");
        play("until rs_btn_close");
        EXPECT_FALSE(states().getIsShowTeach());
    }

    void chooseFirstStage() {
        press("guide_career", "ms_btn_single");
        press("guide_map", "ms_mapbox_groupimg_1");
        press("guide_stage", "ss_stage_num_box");
    }

private:
    void awaitLine(std::string_view key, const Caller& caller) {
        playUntil([&] { return sees(tr(key)); }, 15, caller);
        play("wait 0.8", caller);
    }

    static bool drawnAt(std::string_view name, Vec2 point) {
        return std::ranges::any_of(findOnScreen({std::string(name)}),
                                   [point](const Sighting& seen) { return seen.box.contains(point); });
    }
};

class WholeGuide : public Guide, public testing::WithParamInterface<int> {};

TEST_P(WholeGuide, LeadsFromTheNameToTheGarageByItsHighlightsAlone) {
    start({.size = {static_cast<float>(GetParam()), 640}});
    followTheFirstGuides();
    EXPECT_FALSE(sees("guide_bg"));
    EXPECT_FALSE(sees("chl_btn_close"));

    enterStage(9);
    loseRace();
    followTheRivalsGuide();
}

INSTANTIATE_TEST_SUITE_P(Width, WholeGuide, testing::Values(960, 1138), testing::PrintToStringParamName());

/// A new player who follows every guide, and then rides on from stage to stage by the results' next button until the
/// career is won. Between stages he buys, with what he has earned, the motorbike and rider that the plan of shipped
/// runs gives the next stage, as soon as he can afford them, and waits for gas when the tank is dry.
class WholeCareer : public Guide {
protected:
    void equipFor(const KvStageDate& stage) {
        const PlannedRun* run = plan_.find(stage.getMapInfo()->getMapID(), stage.getStageID());
        ASSERT_NE(run, nullptr);
        if (KvMotorModel* motor = app().getTagMotorModelByID(run->setup.motorId); motor && motor->isLocked()) {
            if (buy(*motor) == Deal::Done)
                bought_.push_back(fmt::format("motorbike {} before {}", motor->id, nameOf(stage)));
        }
        if (KvMotorModel* motor = app().getTagMotorModelByID(run->setup.motorId); motor && !motor->isLocked())
            states().setCurSeledCar(motor->id);
        if (KvRiderModel* rider = app().getTagRiderModelByID(run->setup.riderId); rider && rider->isLocked()) {
            if (buy(*rider) == Deal::Done)
                bought_.push_back(fmt::format("rider {} before {}", rider->id, nameOf(stage)));
        }
        if (KvRiderModel* rider = app().getTagRiderModelByID(run->setup.riderId); rider && !rider->isLocked())
            states().setCurSeledRider(rider->id);
    }

    /// Closes what the results put in front of their buttons: a challenger's line, the rating question, a gift bag.
    void settleOnResults() {
        for (int tries = 0; tries < 20; ++tries) {
            if (uncovered("over_btn_nextstage") || uncovered("over_btn_replay"))
                return;
            for (const char* closer : {"dialog_btn_close", "gf_btn_close", "guide_bg"}) {
                if (uncovered(closer)) {
                    play(fmt::format("tap {}", closer));
                    break;
                }
            }
            play("wait 0.5");
        }
        FAIL() << "the results' buttons stay covered";
    }

    /// Takes what the main menu offers on the way in: the day's sign-in, a gift, a dialog.
    void settleOnMenu() {
        for (int tries = 0; tries < 20; ++tries) {
            if (uncovered("ms_btn_single"))
                return;
            for (const char* closer :
                 {"mission_btn_sign", "sign_btn_close", "dialog_btn_ok", "dialog_btn_close", "gf_btn_close"}) {
                if (uncovered(closer)) {
                    play(fmt::format("tap {}", closer));
                    break;
                }
            }
            play("wait 0.5");
        }
        FAIL() << "the main menu stays covered";
    }

    void refuelIfDry() {
        if (states().getCurGas() >= config().getGasCost())
            return;
        const int dry = states().getMaxGas() * config().getFuelBonusTime();
        play(fmt::format("skip {} \n wait 1.5", dry));
    }

    /// From a race on screen to its results, with the wheel spun and closed after a win. Whether it was won. Like a
    /// player, he may crash where a track is new to him, and rides that place another way on the next attempt.
    bool rideIt() {
        play("ride learning");
        playUntil([&] { return sees("lw_btn_start") || uncovered("over_btn_replay") || uncovered("gf_btn_close"); });
        const bool won = sees("lw_btn_start");
        if (won)
            play("tap lw_btn_start \n until lw_btntxt_close \n wait 0.5 \n tap lw_btntxt_close");
        settleOnResults();
        return won;
    }

    /// The first time the last life is lost on a stage, the replay button offers the recorded run; he declines.
    void replayStage() {
        play("tap over_btn_replay \n wait 0.5");
        if (uncovered("dialog_btn_close"))
            play("tap dialog_btn_close \n wait 0.5 \n tap over_btn_replay");
        play("gone over_btn_replay");
    }

    bool uncovered(std::string_view name) {
        const auto seen = findOnScreen({std::string(name)});
        return std::ranges::any_of(seen, [](const Sighting& one) { return one.isUncovered(); });
    }

    static std::string nameOf(const KvStageDate& stage) {
        return fmt::format("{}-{}", stage.getMapInfo()->getMapID(), stage.getStageID() + 1);
    }

    CareerPlan plan_ = support::shippedPlan();
    std::vector<std::string> bought_;
    std::vector<std::string> lost_;
};

TEST_F(WholeCareer, ANewPlayerFollowsEveryGuideAndWinsTheLastStage) {
    start();
    followTheFirstGuides();

    equipFor(stage(1));
    play("tap ms_btn_single \n tap ms_mapbox_groupimg_1 \n tap \"02\"");
    std::vector<std::string> won = {"1-1"};
    int races = 1;
    bool lostToTheFirstRival = false;
    for (int attempts = 0; attempts < 200; ++attempts) {
        KvStageDate& current = *app().currentStage();
        ++races;
        // The last guide is about rivals, and waits for a loss on the tenth stage.
        if (nameOf(current) == "1-10" && !lostToTheFirstRival) {
            lostToTheFirstRival = true;
            play("ride crash \n until over_btn_replay \n wait 0.3");
            followTheRivalsGuide();
            play("tap rs_btn_close \n until ms_top_bar");
            settleOnMenu();
            refuelIfDry();
            play("tap ms_btn_single \n tap ms_mapbox_groupimg_1 \n tap \"10\"");
            continue;
        }
        if (!rideIt()) {
            lost_.push_back(nameOf(current));
            refuelIfDry();
            replayStage();
            continue;
        }
        won.push_back(nameOf(current));
        KvStageDate* next = getNextStage(current);
        if (!next)
            break;
        equipFor(*next);
        refuelIfDry();
        play("tap over_btn_nextstage \n gone over_btn_nextstage");
    }

    for (const std::string& purchase : bought_)
        std::cout << "bought " << purchase << '\n';
    for (const std::string& stage : lost_)
        std::cout << "lost " << stage << '\n';
    std::cout << races << " races for " << won.size() << " stages\n";
    EXPECT_EQ(won.size(), 57u) << "every stage but the three side stages";
    EXPECT_EQ(won.back(), "3-20");
    restart();
    EXPECT_GT(app().getTagMapByID(3)->getTagStage(19)->getStageState(), 0);
}

TEST_F(Guide, ANewPlayerWinsAStageAndFindsItAllAfterARestart) {
    start();
    stage(0).setRankTime(100);
    stage(0).setLuckyWheelProps("1,7,20;1,7,20;1,7,20;1,7,20;1,7,20");
    enterName();
    chooseFirstStage();
    winRace();
    EXPECT_EQ(count("over_icon_star_light") + count("over_icon_star_light1"), 3);
    play(R"(
        tap dialog_btn_SkipGuides
        tap dialog_btn_yes
        tap over_btn_nextstage
        until "Stage 1-2"
        until play_btn_pause
    )");
    const float time = stage(0).getBestTime();

    restart();
    EXPECT_EQ(states().getNetPlayerName(), "Kim");
    EXPECT_EQ(stage(0).getStageLevel(), 3);
    EXPECT_NEAR(stage(0).getBestTime(), time, 0.01);
    EXPECT_FALSE(stage(1).isLocked());
    EXPECT_TRUE(stage(2).isLocked());
    EXPECT_EQ(states().getMoney(), stage(0).getMoney());
    EXPECT_EQ(states().getCurExp(), stage(0).getExp());
    EXPECT_EQ(states().getDiamond(), 7);
    EXPECT_EQ(states().getCurGas(), states().getMaxGas() - 2 * config().getGasCost());
    play("until ms_top_bar");
    EXPECT_FALSE(sees("guide_bg"));
}

TEST_F(Guide, ItsBoxEndsWhereItsArrowStandsAndThePlayersNameStandsOverHisHead) {
    start({.size = {960, 640}});
    playUntil([&] { return sees(tr("guide_welcome")); });
    play("wait 0.8");
    const Rect box = find("guide_bg").box;
    const Rect arrow = find("guide_tip_arrow").box;
    EXPECT_LT(arrow.x, box.right());
    EXPECT_GT(arrow.right(), box.right()) << "the box reaches past its arrow";

    play("tap guide_bg");
    press("guide_name", "ms_bar_box");
    play("tap dialog_input_blank_bg \n type WWWWWWWW \n tap dialog_btn_ok \n until guide_tip_arrow \n wait 0.8");
    const Rect name = find("WWWWWWWW").box;
    const Rect rider = find("rider_full_0").box;
    EXPECT_NEAR(name.center().x, rider.center().x, 1);
    EXPECT_GT(name.y, rider.top() - 30) << "the name runs across his helmet";
}

TEST_F(Guide, LetsNothingButItsHighlightBePressedUntilItIsSkipped) {
    startGuide(1);
    play(R"(
        tap ms_btn_multiplayer
        tap guide_bg
        key back press
        tap dialog_btn_SkipGuides
        tap dialog_btn_no
        wait 1
    )");
    EXPECT_TRUE(sees(tr("guide_career")));
    EXPECT_FALSE(sees("ms_multi_icon_create"));
    EXPECT_FALSE(sees("KvBase/KvQuitBG"));

    play("tap dialog_btn_SkipGuides \n tap dialog_btn_yes \n tap ms_btn_multiplayer \n until ms_multi_icon_create");
    EXPECT_FALSE(states().getIsShowTeach());
}

TEST_F(Guide, ADoubleTapIsOneStep) {
    startGuide(1);
    play("wait 1 \n tap 821 118 \n tap 318 310"); // Single play, and where the map is about to be.
    press("guide_map", "ms_mapbox_groupimg_1");
}

TEST_F(Guide, BeginsTheCurrentGuideAgainAfterARestartOrAnAbandonedRace) {
    startGuide(1);
    press("guide_career", "ms_btn_single");
    press("guide_map", "ms_mapbox_groupimg_1");

    restart();
    chooseFirstStage();
    play("until guide_start_tip \n tap guide_start_tip \n until play_btn_pause \n tap play_btn_pause");
    play("tap over_btn_backtohome");

    chooseFirstStage();
    loseRace();
    press("guide_home", "over_btn_backtohome");
    read("guide_stars");
}

TEST_F(Guide, StepsAsideWhenThereIsNoGasForTheFirstRace) {
    startGuide(1);
    app().setGas(0);
    chooseFirstStage();
    play("until \"Not enough gas\" \n gone guide_bg \n tap dialog_btn_no");

    app().setGas(config().getGasCost());
    play("tap \"01\"");
    loseRace();
    press("guide_home", "over_btn_backtohome");
}

TEST_F(Guide, TheLastOneWaitsForItsStageButNotForEver) {
    startGuide(5);
    enterStage(1);
    loseRace();
    EXPECT_FALSE(sees("guide_bg"));
    EXPECT_TRUE(states().getIsShowTeach());

    // As for a player who closed the game on that stage's results, and then rode on.
    stage(10).setStageState(1);
    play("tap over_btn_backtohome \n until ms_top_bar");
    EXPECT_FALSE(states().getIsShowTeach());
}

} // namespace
} // namespace cliffhop
