/*
 * Runs whole races on small written tracks and checks how they end: by a finish, a fall, the time
 * limit or a damaged track file. The fixture steps the layer frame by frame, while the reports it
 * hears, the sounds played and the saved progress serve as evidence. Blasts are tried on bodies in
 * a running race, and the camera is tested by itself with plain numbers.
 */
#include "race/RaceFixture.h"
#include "race/track/KvMapWidget.h"

namespace cliffhop::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = KvPlayLayer::State;

using PlayLayer = RaceFixture;

int progressOf(DailyTask task) {
    return app().getDailyMissionInfoByCode(static_cast<int>(task))->getCurSchedule();
}

TEST_F(PlayLayer, TheFinishStopsTheClockAndWinsASecondOfUnpausedTimeLater) {
    // The table is cut down to the tasks checked below. The ride makes no flips, so the front flip
    // task must stay at 0.
    tables().dailyMissions.clear();
    for (const DailyTask task : {DailyTask::WinRace, DailyTask::WinWithAllLives, DailyTask::FrontFlips})
        tables().dailyMissions.emplace_back().id = static_cast<int>(task);
    startRace(trackOf(level(), 2000));
    ride(throttle);
    ASSERT_TRUE(runUntil([&] { return layer().isFinished(); }));
    const float time = layer().raceTime();
    EXPECT_NEAR(bike().position(BikePart::Torso).x, 2010, 10);
    EXPECT_EQ(timesPlayed("se_race_vectory"), 1);

    // The win is due 60 frames after the finish. 30 frames before the pause and 28 after it make
    // 58, still too early; 3 more make 61. The five paused seconds do not count.
    runFrames(30);
    layer().pauseGame();
    const float pausedAt = x();
    runSeconds(5);
    EXPECT_EQ(x(), pausedAt);
    layer().resumeGame();
    runFrames(28);
    EXPECT_THAT(heard(), ElementsAre("paused"));
    runFrames(3);
    EXPECT_THAT(heard(), ElementsAre("paused", "win"));
    EXPECT_EQ(layer().state(), State::Over);
    EXPECT_EQ(layer().raceTime(), time);
    EXPECT_EQ(progressOf(DailyTask::WinRace), 1);
    EXPECT_EQ(progressOf(DailyTask::WinWithAllLives), 1);
    EXPECT_EQ(progressOf(DailyTask::FrontFlips), 0);
}

TEST_F(PlayLayer, OnlineRacesReportInTheirOwnWay) {
    // With no rival's time to compare, the opponent's time is reported as 999.00.
    const std::pair<GameMode, const char*> cases[] = {
        {GameMode::MultiCreate, "challenge over .* 999.00"},
        {GameMode::MultiJoin, "challenge over .* 999.00"},
        {GameMode::Tournament, "match over 1"},
    };
    for (const auto& [mode, report] : cases) {
        // Experience starts from zero for each mode, so the sum below belongs to this race alone.
        // A tournament match gives none.
        states().setCurExp(0);
        startRace(trackOf(level(), 1500), {.mode = mode});
        ride(throttle);
        runSeconds(4);
        EXPECT_THAT(heard(), ElementsAre(testing::MatchesRegex(report)));
        EXPECT_EQ(states().getCurExp(), mode == GameMode::Tournament ? 0 : app().currentStage()->getExp());
    }
}

TEST_F(PlayLayer, FallingOffTheTrackLosesAndSilencesTheEngine) {
    // The ground ends at x 1200, long before the finish at 25000.
    startRace(trackOf(object(moTypes::GroundEdges, "pts=0,300|1200,300 aabb=0,0,1200,300")));
    ride(throttle);
    ASSERT_TRUE(runUntil([&] { return layer().isCrashed(); }));
    EXPECT_EQ(layer().crash(), KvPlayLayer::Crash::Fell);
    // Drops the sounds up to the crash, so that the check below hears only what is played after
    // it.
    audioEvents_.clear();
    runSeconds(10);
    EXPECT_THAT(heard(), ElementsAre("lose"));
    EXPECT_THAT(playedSounds(), IsEmpty());
}

TEST_F(PlayLayer, ARaceIsLostAfter300Seconds) {
    startRace(trackOf(level()));
    ASSERT_TRUE(runUntil([&] { return layer().isCrashed(); }, 301));
    EXPECT_EQ(layer().crash(), KvPlayLayer::Crash::OutOfTime);
    // The tolerance is a little more than one step of 1/60 s.
    EXPECT_NEAR(layer().raceTime(), 300, 0.02f);
}

TEST_F(PlayLayer, RunsOnAnEmptyTrackWhenTheFileIsDamaged) {
    // The text breaks off inside a tag. The track has no size and no ground, and the race must
    // still run to a loss.
    startRace("<map><map_wid");
    EXPECT_EQ(layer().getCurMapSize(), Size{});
    runSeconds(3);
    EXPECT_THAT(heard(), testing::Contains("lose"));
}

TEST_F(PlayLayer, ABlastPushesLooseBodiesAwayByTheirDistanceFromItsCentre) {
    const std::string stays = " aabb=0,0,9000,900";
    startRace(trackOf(level() + object(moTypes::CircleWidget, "id=1 x=1500 y=325" + stays) +
                      object(moTypes::BoxWidget, "id=2 x=1620 y=325" + stays) +
                      object(moTypes::BoxWidget, "id=3 x=1720 y=325" + stays) +
                      object(moTypes::BoxWidget, "id=4 x=1450 y=500 body_type=1" + stays)));
    // Distances from the centre are 0, 120 and 220 pixels for the first three bodies. The fourth
    // is about 182 away, within the radius of 200, but must stay where it is.
    const auto body = [&](int id) { return track().find<KvMapWidget>(id)->body(); };
    const b2Vec2 centre = body(1)->GetPosition();
    // The bodies may already be moving, so the push is measured as a change of velocity.
    const b2Vec2 before[] = {body(1)->GetLinearVelocity(), body(2)->GetLinearVelocity(), body(3)->GetLinearVelocity()};
    const b2Vec2 fourthAt = body(4)->GetPosition();
    const float radius = toMetres(200);

    layer().makeExplode(centre, radius, 1);
    // At the very centre there is no direction to push in.
    EXPECT_EQ(body(1)->GetLinearVelocity(), before[0]);
    const b2Vec2 away = body(2)->GetPosition() - centre;
    const b2Vec2 push = body(2)->GetMass() * (body(2)->GetLinearVelocity() - before[1]);
    // The impulse fades evenly from full strength at the centre to zero at the radius: at 120 of
    // 200 pixels about 0.4 is left.
    EXPECT_NEAR(push.x, (1 - away.Length() / radius) * away.x / away.Length(), 1e-4f);
    EXPECT_NEAR(push.y, (1 - away.Length() / radius) * away.y / away.Length(), 1e-4f);
    EXPECT_EQ(body(3)->GetLinearVelocity(), before[2]) << "beyond the radius";
    EXPECT_EQ(body(4)->GetPosition(), fourthAt);

    layer().makeExplode(centre, toMetres(75), 1);
    std::vector<float> blasts;
    // No frame has run since the first blast, so both pictures are still there. The scale is not
    // simply proportional to the radius: 200 pixels give 1 and 75 give 0.5.
    for (const Ref<Node>& child : layer().children()) {
        if (child->caption().starts_with("play_explode"))
            blasts.push_back(child->scale().x);
    }
    EXPECT_THAT(blasts, ElementsAre(1, 0.5f));
    EXPECT_EQ(timesPlayed("se_explode"), 2);
    runSeconds(1);
    // A direction taken from a distance of zero would have left the position not a number.
    EXPECT_TRUE(body(1)->GetPosition().IsValid());
    for (const Ref<Node>& child : layer().children())
        EXPECT_FALSE(child->caption().starts_with("play_explode")) << "it plays once and goes";
}

TEST(Camera, HoldsTheRiderInPlaceWithinTheTrackAndTheTrailingLimit) {
    RaceCamera camera({1000, 640});
    camera.setArea({0, 0, 9000, 800});
    // The rider is held 350 pixels from the left and 256 from the bottom, so (2000, 300) gives
    // (1650, 44). The offset stays between 0 and the area less the view: 9000 - 1000 = 8000 and
    // 800 - 640 = 160.
    const std::pair<Vec2, Vec2> cases[] = {
        {{2000, 300}, {1650, 44}},
        {{100, 0}, {0, 0}},
        {{8900, 2000}, {8000, 160}},
    };
    for (const auto& [rider, offset] : cases) {
        camera.updateCameraPos(rider);
        EXPECT_EQ(camera.offset(), offset) << rider.x;
    }

    camera.trail(5000);
    camera.trail(3100);
    camera.updateCameraPos({3100, 300});
    // The rider alone would give 3100 - 350 = 2750; the trailing limit of 3100 holds the view at
    // 3000.
    EXPECT_EQ(camera.offset().x, 3000);
    // Measured from the rider's last two places, not from the offset, which moved by 5000.
    EXPECT_EQ(camera.speedX(), 3100 - 8900);
    EXPECT_TRUE(camera.isOutOfRange(3199));
    EXPECT_FALSE(camera.isOutOfRange(3200));
}

} // namespace
} // namespace cliffhop::test
