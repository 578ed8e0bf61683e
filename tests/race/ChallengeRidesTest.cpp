// Every challenge that is met in a career race can be met on its stage: the autopilot rides it on the motorbike that
// the plan of shipped runs gives that stage, flipping where flips are asked, and the game's own challenge rules
// judge the ride.
#include "autopilot/CareerPlan.h"
#include "autopilot/TestRide.h"
#include "core/app/Config.h"
#include "core/base/MissionCodes.h"
#include "menus/daily/DailyRules.h"
#include "race/RaceFixture.h"
#include "race/results/StageRules.h"
#include "support/ShippedPlan.h"

#include <fmt/core.h>

namespace cliffhop::test {
namespace {

bool isMetInARace(const KvMissionInfoData& mission) {
    switch (static_cast<ChallengeType>(mission.type)) {
    case ChallengeType::Stars:
    case ChallengeType::Flips:
    case ChallengeType::AllLives: return true;
    default: return false;
    }
}

RidingStyle styleFor(const KvMissionInfoData& mission) {
    RidingStyle style;
    if (mission.type == static_cast<int>(ChallengeType::Flips)) {
        style.flips = mission.subType == challenge::kFrontFlips ? Flips::Front : Flips::Back;
        style.mostFlipsPerJump = 1; // One turn a jump, as a player who would rather not crash.
    }
    return style;
}

class ChallengeRides : public RaceFixture {
protected:
    /// Offers and accepts only this challenge, as the challenge panel does.
    static KvCurMissionInfo& accept(const KvMissionInfoData& mission) {
        tables().currentChallenges.assign(1, KvCurMissionInfo(mission.id));
        KvCurMissionInfo& challenge = tables().currentChallenges.front();
        acceptChallenge(challenge);
        return challenge;
    }

    /// Tells the challenge rules of one ride as the play layer and the results screen do. Each ride is a race of its
    /// own, started with every life, and one that did not finish is a lost race.
    static void report(KvStageDate& stage, const RideReport& ride) {
        const int mapId = stage.getMapInfo()->getMapID();
        app().lifeCount = ride.finished ? config().getLifeMaxCount() : 0;
        if (!ride.finished) {
            states().updateMissionState(RaceReport::Lost, mapId, stage.getStageID(), ride.flips.front, ride.flips.back);
            return;
        }
        states().updateMissionState(RaceReport::Won, mapId, stage.getStageID(), ride.flips.front, ride.flips.back);
        const StageWin win = judgeWin(stage, ride.time, true);
        recordWin(stage, win);
        states().updateMissionState(RaceReport::Results, mapId, stage.getStageID(), win.stars(), 0);
    }
};

TEST_F(ChallengeRides, EveryRaceChallengeIsMetOnItsStage) {
    const CareerPlan plan = support::shippedPlan();
    ASSERT_FALSE(plan.runs.empty());
    app().setGameMode(GameMode::Career);

    int ridden = 0;
    for (const KvMissionInfoData& mission : tables().challenges) {
        if (!isMetInARace(mission))
            continue;
        const std::string name = fmt::format("challenge {} on stage {}-{}", mission.id, mission.mapId, mission.stageId);
        SCOPED_TRACE(name);
        KvMapData* map = app().getTagMapByID(mission.mapId);
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(mission.stageId >= 1 && mission.stageId <= static_cast<int>(map->stages.size()));
        KvStageDate& stage = map->stages[static_cast<std::size_t>(mission.stageId - 1)];
        const PlannedRun* run = plan.find(mission.mapId, stage.getStageID());
        ASSERT_NE(run, nullptr);

        const SolvedRide solved = solveRide(run->setup, styleFor(mission));
        const RideReport& ride = solved.report;
        fmt::print("{}: {} in {:.2f} s (rank time {}), {} front and {} back flips, {} runs\n", name, ride.outcome(),
                   ride.time, stage.getRankTime(), ride.flips.front, ride.flips.back, solved.runs);

        // A stage played again keeps its best stars, so each challenge starts from a stage that was never won.
        stage.setStageLevel(0);
        stage.setBestTime(0);
        KvCurMissionInfo& challenge = accept(mission);
        // Wins are counted one race at a time, and only once the stage holds the stars: the race reports its win
        // before the results screen stores them, so the first win on a new stage takes one race more.
        const int races = mission.target + 1;
        for (int race = 0; race < races && challenge.getCurState() != ChallengeState::Reached; ++race)
            report(stage, ride);
        EXPECT_EQ(challenge.getCurState(), ChallengeState::Reached)
            << name << " is not met: " << ride.outcome() << " in " << ride.time << " s, " << ride.flips.front
            << " front and " << ride.flips.back << " back flips";
        ++ridden;
    }
    EXPECT_GT(ridden, 0);
}

} // namespace
} // namespace cliffhop::test
