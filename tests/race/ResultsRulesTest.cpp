/*
 * Checks how a finished stage becomes stars, experience, records and opened stages, and how the
 * prize wheel picks a slot and comes to rest. The stage tests edit the app's live tables through
 * stageOf, because judgeWin takes its time limit and rewards from the stage and recordWin writes
 * the result back to it. The wheel tests need no app: a prize text is parsed, a draw picks a slot,
 * and a spin is stepped until it is over.
 */
#include "core/tables/GameTables.h"
#include "race/results/StageRules.h"
#include "race/results/WheelRules.h"
#include "support/CoreTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace cliffhop {
namespace {

using StageRules = support::CoreTest;

KvStageDate& stageOf(int mapId, int index) {
    return *app().getTagMapByID(mapId)->getTagStage(index);
}

// The time limit itself still earns its star: 30 s of 30 counts and 30.01 s does not. Of 25
// experience, two stars give 20 and one gives 12, while the coins do not depend on the stars.
TEST_F(StageRules, GivesAStarForEachFeatAndExperienceByTheStars) {
    KvStageDate& stage = stageOf(1, 0);
    stage.setRankTime(30);
    stage.setExp(25);
    stage.setMoney(200);
    const struct {
        float time;
        bool noLifeLost;
        int stars;
        int experience;
    } cases[] = {{30, true, 3, 25}, {30, false, 2, 20}, {30.01f, true, 2, 20}, {30.01f, false, 1, 12}};
    for (const auto& [time, noLifeLost, stars, experience] : cases) {
        const StageWin win = judgeWin(stage, time, noLifeLost);
        EXPECT_EQ(win.stars(), stars) << time << " s, no life lost: " << noLifeLost;
        EXPECT_EQ(win.experience, experience) << stars << " stars";
        EXPECT_EQ(win.coins, 200);
    }
}

TEST_F(StageRules, KeepsTheBestStarsAndTheBestTimeSeparately) {
    KvStageDate& stage = stageOf(1, 0);
    stage.setRankTime(30);
    const auto winIn = [&stage](float time, bool noLifeLost) {
        const StageWin win = judgeWin(stage, time, noLifeLost);
        recordWin(stage, win);
        return win;
    };

    EXPECT_FALSE(winIn(29, true).newRecord) << "there was none to beat";
    EXPECT_FALSE(winIn(29, true).newRecord);
    // Faster, but with a life lost, so this win has two stars; the stage still keeps the three of
    // the first.
    EXPECT_TRUE(winIn(28, false).newRecord);
    EXPECT_FALSE(winIn(40, false).newRecord);
    EXPECT_EQ(stage.getBestTime(), 28);
    EXPECT_EQ(stage.getStageLevel(), 3);
}

TEST_F(StageRules, LeadsPastStagesThatCostJewelsAndOnToTheNextMap) {
    stageOf(1, 1).setUnlockCost(50);
    EXPECT_EQ(getNextStage(stageOf(1, 0)), &stageOf(1, 2));
    stageOf(1, 1).setStageState(0);
    EXPECT_EQ(getNextStage(stageOf(1, 0)), &stageOf(1, 1));

    KvStageDate& last = app().getTagMapByID(1)->stages.back();
    // The way into a new map also leads past a stage with a price: the first stage of map 2 stays
    // locked and the second opens.
    stageOf(2, 0).setUnlockCost(50);
    recordWin(last, judgeWin(last, 60, false));
    EXPECT_TRUE(stageOf(2, 0).isLocked());
    EXPECT_FALSE(stageOf(2, 1).isLocked());
    EXPECT_EQ(app().getTagMapByID(2)->getMapState(), 0);

    EXPECT_EQ(getNextStage(app().getTagMapByID(3)->stages.back()), nullptr) << "the multiplayer maps are no career";
}

TEST(RaceTimeText, AlwaysHasTwoDigitsOfHundredths) {
    EXPECT_EQ(raceTimeText(35.04f), "35:04");
    EXPECT_EQ(raceTimeText(7.5f), "7:50");
    EXPECT_EQ(raceTimeText(59.999f), "59:99");
}

TEST(WheelDraw, FollowsTheChancesAndNeverWinsAnEmptySlot) {
    // The third number is a chance in percent, worth 100 draws a point: slot 0 takes draws 0 to
    // 999, slot 1 takes 1000 to 2999. A draw beyond all chances falls to slot 1, or to a slot that
    // can be won if slot 1 cannot.
    constexpr std::string_view kFair = "1,20,10;0,100,20;10,2,30;3,20,30;12,1,10";
    const struct {
        std::string_view prizes;
        int draw;
        std::optional<std::size_t> slot;
    } cases[] = {
        {kFair, 0, 0},
        {kFair, 999, 0},
        {kFair, 1000, 1},
        {kFair, 3000, 2},
        {kFair, 9999, 4},
        {kFair, kHighestDraw, 1},
        {"1,20,0.5;0,100,1", 49, 0},
        {"1,20,0.5;0,100,1", 9000, 1},
        {"x;;10,2,30", 9000, 2},
        {"1,-5,90;0,0,5;10,2,5", 0, 2},
        {"1,1,1;1,1,1;1,1,1;1,1,1;1,1,1;0,999,95", 9000, 1},
        {"", 0, std::nullopt},
        {"no prizes; at all", 0, std::nullopt},
    };
    for (const auto& [prizes, draw, slot] : cases)
        EXPECT_EQ(slotForDraw(parseWheelPrizes(prizes), draw), slot) << prizes << " at " << draw;
}

TEST(WheelSpin, StopsWithItsLightUnderThePointerFromAnyStart) {
    for (const float start : {0.0f, 15.0f, 345.0f, 359.9f, 1785.0f, -30.0f}) {
        for (int light = 0; light < kWheelLights; ++light) {
            WheelSpin spin(start, light);
            for (int frame = 0; frame < 300; ++frame)
                spin.step();
            ASSERT_TRUE(spin.isOver());
            // The remainder drops whole turns and lies between -180 and 180, so a stop just short
            // of a full turn also counts as near 0.
            EXPECT_NEAR(std::remainder(spin.rotation() - kDegreesPerLight * static_cast<float>(light), 360), 0, 0.01)
                << "light " << light << " from " << start;
        }
    }
}

} // namespace
} // namespace cliffhop
