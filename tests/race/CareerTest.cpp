// Every stage, ridden as the plan of shipped runs says: the game can be won on the motorbikes that a player owns.
#include "autopilot/CareerPlan.h"
#include "autopilot/TestRide.h"
#include "core/tables/StoryRecords.h"
#include "engine/files/Files.h"
#include "race/RaceFixture.h"
#include "race/replay/KvGameReplay.h"
#include "race/results/StageRules.h"
#include "support/ShippedPlan.h"

#include <fmt/core.h>

namespace cliffhop::test {
namespace {

class Career : public RaceFixture, public testing::WithParamInterface<int> {
protected:
    static std::optional<RaceRecord> shippedRun(const PlannedRun& run) {
        const std::optional<std::string> path = files().find(CareerPlan::recordNameOf(run));
        KvGameReplay replay;
        // The path is tested first, since it is dereferenced to load the file. A missing record
        // and an unreadable one both come back as nullopt.
        if (!path || !replay.loadGameReplayFromFile(*path))
            return std::nullopt;
        return replay.record();
    }
};

TEST_P(Career, EveryStageIsWonOnTheMotorbikeMeantForIt) {
    const int mapId = GetParam();
    const KvMapData* map = app().getTagMapByID(mapId);
    ASSERT_NE(map, nullptr);
    const CareerPlan runs = support::shippedPlan();
    for (const KvStageDate& stage : map->stages) {
        const std::string name = fmt::format("stage {}-{}", mapId, stage.getStageID() + 1);
        const PlannedRun* run = runs.find(mapId, stage.getStageID());
        // An ASSERT ends the test for the whole map, so the stages after this one go unchecked; an
        // EXPECT lets the loop go on.
        ASSERT_NE(run, nullptr) << name << " is not in the plan";

        const RideReport report = solveRide(run->setup, {}).report;
        EXPECT_EQ(report.outcome(), "finished") << name << " at x " << report.end.x;
        // The message is only built when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(report.popIns.empty()) << name << ": " << report.popIns.front().picture << " appeared in view";

        const std::optional<RaceRecord> shipped = shippedRun(*run);
        ASSERT_TRUE(shipped && shipped->finished) << name << " has no finished run of its own";
        EXPECT_EQ(std::pair(shipped->mapId, shipped->stageId), std::pair(mapId, stage.getStageID())) << name;
        if (mapId >= kFirstMultiplayerMap)
            continue;
        EXPECT_LE(report.time, stage.getRankTime()) << name << " misses its rank time";
        // The rank time may be equalled, but the rival must be beaten outright.
        if (stage.getStageType() == 1) {
            EXPECT_LT(report.time, shipped->finishTime) << name << " loses to its rival";
            const KvTalkingInfo* line =
                app().getTalkingInfoByType(app().getBossTakingInfoById(mapId, stage.getStageID()), kLineBeforeRace);
            ASSERT_NE(line, nullptr) << name << " has no challenger's line";
            EXPECT_EQ(shipped->riderId, line->relatedId) << name << ": the rival rides as someone else";
        }
    }
}

// The maps are listed by hand: a new one is ridden only once its number is added here.
INSTANTIATE_TEST_SUITE_P(Maps, Career, testing::Values(1, 2, 3, 10, 11, 12),
                         [](const testing::TestParamInfo<int>& map) { return fmt::format("Map{}", map.param); });

// TEST_F, as this looks at all maps at once; GetParam() must not be called here, because there is
// no parameter.
TEST_F(Career, ThePlanCoversEveryStageOnce) {
    const CareerPlan runs = support::shippedPlan();
    std::size_t stages = 0;
    for (const KvMapData& map : tables().maps) {
        for (const KvStageDate& stage : map.stages) {
            ++stages;
            EXPECT_NE(runs.find(map.getMapID(), stage.getStageID()), nullptr)
                << fmt::format("stage {}-{}", map.getMapID(), stage.getStageID() + 1);
        }
    }
    // The fixed total keeps empty tables from passing as 0 equals 0. Since every stage was found
    // above, equal counts also mean that no stage has two runs and no run lacks a stage.
    EXPECT_EQ(stages, 78u);
    EXPECT_EQ(runs.runs.size(), stages);
}

} // namespace
} // namespace cliffhop::test
