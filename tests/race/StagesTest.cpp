/*
 * Rides whole races without a player to show that the shipped stages can be finished and that
 * races are repeatable. RaceSetup values choose stage or track file, bike and level; they go
 * either to race_, which the fixture steps, or to testRide and solveRide, which return a report of
 * the ride. Shipped recordings are compared with the tracks they were made on, and small tracks
 * written to folder_ put the autopilot itself to the test.
 */
#include "autopilot/TestRide.h"
#include "core/save/zipUtility.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "race/RaceFixture.h"
#include "race/track/TrackFile.h"

#include <fmt/core.h>

namespace cliffhop::test {
namespace {

using Stages = RaceFixture;

// Gives two setups for each bike in the tables, one new and one fully upgraded. The rider follows
// from the bike's id, less one, and the stage keeps its default until a test sets it.
std::vector<RaceSetup> everyBikeNewAndUpgraded() {
    std::vector<RaceSetup> setups;
    for (const KvMotorModel& motor : tables().motors) {
        for (const int level : {0, RaceSetup::kFullyUpgraded})
            setups.push_back({.motorId = motor.id, .upgradeLevel = level, .riderId = motor.id - 1});
    }
    return setups;
}

std::string nameOf(const RaceSetup& setup) {
    return fmt::format("stage {}, bike {}, level {}", setup.stageId + 1, setup.motorId, setup.upgradeLevel);
}

TEST_F(Stages, EveryBikeSettlesOnItsWheelsAtTheStart) {
    for (const RaceSetup& setup : everyBikeNewAndUpgraded()) {
        SCOPED_TRACE(nameOf(setup));
        // Emplacing ends the race of the setup before, so no bike inherits anything from the last
        // one.
        race_.emplace(setup).start();
        const Motion motion = Motion::of(bike());
        EXPECT_TRUE(bike().hasTouched(PsKind::FrontWheel) && bike().hasTouched(PsKind::RearWheel));
        EXPECT_LT(motion.velocity.length(), 5);
        EXPECT_NEAR(motion.angle, 0, 0.03f);
        EXPECT_NEAR(x(), track().startPoint().x, 40);
        EXPECT_GT(bike().position(BikePart::Head).y, motion.position.y + 60);
    }
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(Stages, EveryBikeFinishesTheFirstFiveWithNothingAppearingInView) {
    // The setup is taken by value because the inner loop changes its stage.
    for (RaceSetup setup : everyBikeNewAndUpgraded()) {
        for (setup.stageId = 0; setup.stageId < 5; ++setup.stageId) {
            const RideReport report = solveRide(setup, {}).report;
            EXPECT_EQ(report.outcome(), "finished") << nameOf(setup) << " at x " << report.end.x;
            EXPECT_TRUE(report.popIns.empty()) << nameOf(setup);
        }
    }
}

TEST_F(Stages, EveryShippedRunRidesItsTrackAsItIsNow) {
    int runs = 0;
    for (const KvMapData& map : tables().maps) {
        for (const KvStageDate& stage : map.stages) {
            const auto file = files().find(shippedRecordName(map.getMapID(), stage.getStageID()));
            // A stage may come without a run; the count below makes sure that the test does not
            // pass by skipping them all.
            if (!file)
                continue;
            SCOPED_TRACE(stage.getMapFile());
            ++runs;
            // A missing or broken file becomes an empty text here, so that it fails at the
            // assertion below and not at a null access.
            const auto record = decodeRecord(unpackZip(*file).value_or(""));
            const auto track = parseTrackFile(files().read(stage.getMapFile()).value_or(""));
            ASSERT_TRUE(record && track);
            ASSERT_GT(record->frames.size(), 2u);
            // A run recorded before the track was changed goes through its ground, or stops short of its end.
            EXPECT_LT(distance(record->frames.front().position, track->start), 60);
            EXPECT_TRUE(record->finished);
            EXPECT_GT(record->frames.back().position.x, track->finish.x);
        }
    }
    EXPECT_GT(runs, 0);
}

TEST_F(Stages, TheFirstThreeAreWonOnTheThrottleAlone) {
    for (int stage = 0; stage < 3; ++stage) {
        const RaceSetup setup{.stageId = stage};
        EXPECT_EQ(testRide(setup, {.throttleOnly = true}).outcome(), "finished") << nameOf(setup);
    }
}

TEST_F(Stages, TheTrackWithEveryPieceLoadsWholeAndCanBeRidden) {
    const RaceSetup setup{.trackFile = "test_all.xml"};
    EXPECT_EQ(solveRide(setup, {}).report.outcome(), "finished");
    EXPECT_EQ(solveRide(setup, {.careful = true}).report.outcome(), "finished");
    // The loader logs "skipped" for an object it leaves out, so a finished ride alone would not
    // prove that the track is whole.
    EXPECT_THAT(log_, testing::Not(testing::Contains(testing::HasSubstr("skipped"))));
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(Stages, AvalanchesAndIciclesCatchOnlyTheSlow) {
    // The same bike rides each track twice: at its usual pace it must finish, and at 0.6 or 0.25
    // of it something must catch it.
    for (const auto& [track, crawl] : {std::pair{"3_07.xml", 0.6f}, {"3_03.xml", 0.25f}}) {
        SCOPED_TRACE(track);
        const RaceSetup setup{.trackFile = track, .motorId = 5, .upgradeLevel = 1};
        EXPECT_EQ(testRide(setup, {}).outcome(), "finished");
        EXPECT_NE(testRide(setup, {.pace = crawl}).crash, KvPlayLayer::Crash::None);
    }
}

TEST_F(Stages, TheSameInputsGiveTheSameRace) {
    const RaceSetup setup{.trackFile = "test_all.xml", .motorId = 3, .mode = GameMode::MultiCreate};
    std::vector<Controls> pressed;
    race_.emplace(setup).start();
    // The first race keeps what the autopilot pressed at each call, and the second plays that list
    // back without an autopilot. Should the second ask more often than the first did, at() throws
    // and the test fails.
    ride(
        [&, pilot = Autopilot()](const KvPlayLayer& race) mutable { return pressed.emplace_back(pilot.decide(race)); });
    runSeconds(25);
    // This has to be a copy, as the recorder goes with its race at the next emplace.
    const RaceRecord first = layer().recorder()->record();
    ASSERT_GT(x(), 10000);

    race_.emplace(setup).start();
    ride([&, next = 0u](const KvPlayLayer&) mutable { return pressed.at(next++); });
    runSeconds(25);
    EXPECT_TRUE(layer().recorder()->record() == first);
}

TEST_F(Stages, TheAutopilotLearnsToWaitAtAGateThatOpensLate) {
    // The trigger at x 2500 removes the gate at x 4000 four seconds after it is touched. The first
    // run arrives sooner and hits the gate; one piece of advice, to be careful, is enough for the
    // next to finish.
    const std::string gate =
        object(moTypes::BoxWidget, "id=1 x=4000 y=500 item_height=400 body_type=1 gnd_type=5 aabb=2000,0,4100,700") +
        object(moTypes::Trigger, "pts=2500,300|2520,700 aabb=1000,300,2520,700 on_trigger_cmd=remove,1,4");
    const SolvedRide ride = solveRide({.trackFile = folder_.write("gate.xml", trackOf(level() + gate, 6000))}, {});
    EXPECT_EQ(ride.firstRun.outcome(), "touched a hazard");
    EXPECT_EQ(ride.report.outcome(), "finished");
    ASSERT_EQ(ride.style.advice.size(), 1u);
    EXPECT_EQ(ride.style.advice[0].kind, Advice::Kind::Careful);
}

TEST_F(Stages, TheAutopilotReportsAPictureThatIsMadeInView) {
    std::string row;
    // The pictures stand from x 2000 to 5500, but all share a box that begins at 5500. They are
    // therefore made late, when the first ones are already in view.
    for (int place = 2000; place < 6000; place += 500)
        row += object(moTypes::Image,
                      fmt::format("x={} y=400 imgname=play_icon_nitrogen.png aabb=5500,0,5600,500", place));
    EXPECT_FALSE(testRide({.trackFile = folder_.write("late.xml", trackOf(level() + row, 7000))}, {}).popIns.empty());
}

} // namespace
} // namespace cliffhop::test
