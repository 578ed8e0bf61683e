/*
 * Drives a simulated motorbike through short races and checks what the ride does to its speed, its
 * rider, the view, the sounds and the events reported. The tests that race start one on a small
 * track, choose the controls with ride() or place the bike with toss(), and then let frames pass.
 * A controls function set by ride() stays in force until the next ride(), so a test that wants the
 * bike to coast has to pass an empty one. Durations are read from the race clock, so they do not
 * depend on how fast the test runs.
 */
#include "autopilot/Autopilot.h"
#include "race/RaceFixture.h"

#include <fmt/core.h>

namespace cliffhop::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Crash = KvPlayLayer::Crash;

class Bike : public RaceFixture {
protected:
    /// Runs until `running` turns false; the seconds that it took.
    float secondsWhile(const std::function<bool()>& running) {
        const float since = layer().raceTime();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a float. After a time-out the caller still gets a number, but the
        // test has already failed.
        EXPECT_TRUE(runUntil([&] { return !running(); }));
        return layer().raceTime() - since;
    }

    int childrenShowing(std::string_view start) const {
        int count = 0;
        for (const Ref<Node>& child : layer().children()) {
            // The comparison adds 1 or 0. Children and their children are counted, nothing deeper.
            count += child->caption().starts_with(start);
            for (const Ref<Node>& inner : child->children())
                count += inner->caption().starts_with(start);
        }
        return count;
    }
};

TEST(DrivingValues, FollowTheSumOfBikeAndRiderUpTo500) {
    // Each pair of values is added and capped: 480 + 60 = 540 counts as 500, and 450 + 50 is
    // exactly 500. All four sums reach the cap, so every result is at its best.
    const DrivingValues best = DrivingValues::of({480, 500, 450, 500}, {60, 0, 50, 20});
    EXPECT_THAT((std::array{best.topSpeedGain, best.startSpeed, best.spinUpRate, best.motorTorque, best.leanForce,
                            best.leanRate, best.brakingDamping}),
                ElementsAre(42, 7, 26, 150, 20, 3, 100));
    // Sums of zero give the other end of each range. The start speed runs against the rest: 12
    // here, but 7 at the cap.
    const DrivingValues worst = DrivingValues::of({}, {});
    EXPECT_THAT((std::array{worst.startSpeed, worst.spinUpRate, worst.motorTorque, worst.tyreFriction}),
                ElementsAre(12, 18, 100, 0.1f));
}

TEST_F(Bike, AcceleratesBrakesAndReversesOnlyWhenPressedAgain) {
    startRace(trackOf(level("gnd_type=3")));
    ride(throttle);
    runFrames(2);
    // Driving forward turns the motor in the negative direction, hence the sign.
    EXPECT_FLOAT_EQ(bike().motorSpeed(), -bike().values().startSpeed);
    EXPECT_TRUE(runUntil([&] { return childrenShowing("ps_elmt_grass") > 0; }, 2));
    runSeconds(5);
    EXPECT_NEAR(speed(), 1120, 40);

    // In short dabs, or he would go over the handlebar.
    ride([poll = 0](const KvPlayLayer&) mutable {
        // The brake is down on every fourth poll only: 1, 2 and 3 give None, 4 gives Down. The
        // count lives in the closure, which is why the lambda is mutable.
        return Controls{++poll % 4 ? SpeedButton::None : SpeedButton::Down};
    });
    ASSERT_TRUE(runUntil([&] { return speed() < 350; }));
    const auto speedDown = [](const KvPlayLayer&) { return Controls{SpeedButton::Down}; };
    ride(speedDown);
    runSeconds(3);
    EXPECT_NEAR(speed(), 0, 5);

    // The brake has to be let go for a few frames. Held on from the ride, it only keeps the bike
    // standing; pressed anew at a standstill, it reverses.
    ride({});
    runFrames(4);
    const float furthest = x();
    ride(speedDown);
    runSeconds(3);
    EXPECT_LT(speed(), -200);

    // The camera does not go back for ever, and neither does the bike.
    runSeconds(12);
    EXPECT_NEAR(speed(), 0, 5);
    EXPECT_NEAR(x(), furthest - 1800, 150);
    EXPECT_FALSE(layer().isCrashed());
}

TEST_F(Bike, LeaningShiftsTheRiderAndOnlyATiltHoldsHimThere) {
    startRace(trackOf(level()));
    // Measured relative to the bike, so that rolling along does not count as leaning.
    const auto seat = [&] { return bike().position(BikePart::Torso).x - x(); };
    const float upright = seat();
    ride([](const KvPlayLayer&) { return Controls{.lean = LeanButton::Forward}; });
    runSeconds(1.5);
    EXPECT_GT(seat(), upright + 8);
    ride({});
    EXPECT_NEAR(secondsWhile([&] { return bike().leanPhase() > 0; }), 1, 0.06f);

    // The same call is made twice. With tilting off the phase stays 0; with it on, -0.5 is still
    // there a second later, whereas a button's lean fades in about one second.
    layer().controlLeanTo(1, -0.5f);
    EXPECT_EQ(bike().leanPhase(), 0) << "tilting is switched off";
    layer().setTiltControl(true);
    layer().controlLeanTo(1, -0.5f);
    runSeconds(1);
    EXPECT_EQ(bike().leanPhase(), -0.5f);
    EXPECT_LT(seat(), upright - 4);
}

TEST_F(Bike, IsOnTheGroundWhenParkedForLongOrStandingOnARoundWidget) {
    // The circle's top is at -2000 + 3000 = 1000, so a chassis above 1000 shows that the bike
    // stands on the widget and not on the level's ground.
    startRace(trackOf(level() + object(moTypes::CircleWidget, "x=9000 y=-2000 item_radius=3000 body_type=1 "
                                                              "aabb=3000,0,12000,1000")));
    runSeconds(20);
    EXPECT_FALSE(bike().isAirborne());

    // The widget is younger than the bike, which makes the wheel the first fixture of their contact.
    toss({8500, 720}, 0);
    runSeconds(1);
    ASSERT_GT(bike().position(BikePart::Chassis).y, 1000);
    EXPECT_TRUE(bike().hasTouched(PsKind::FrontWheel) && bike().hasTouched(PsKind::RearWheel));
}

TEST_F(Bike, AFlipIsCountedInTheAirAndRewardedOnLanding) {
    for (const auto& [flips, name] : {std::pair{Flips::Front, "front"}, {Flips::Back, "back"}}) {
        SCOPED_TRACE(name);
        startRace(trackOf(level()));
        toss({0, 40}, 0, {400, 1000});
        // The pilot is built anew in each pass and kept in the closure, so the second flip does
        // not start with the state of the first.
        ride([pilot = Autopilot({.flips = flips, .mostFlipsPerJump = 1})](const KvPlayLayer& race) mutable {
            return pilot.decide(race);
        });
        ASSERT_TRUE(runUntil([&] { return !heard().empty(); }));
        EXPECT_LT(layer().scale().x, 0.9f) << "the view widens in a long jump";
        ASSERT_TRUE(runUntil([&] { return bike().getIsBonusBoost(); }, 1));
        EXPECT_THAT(heard(), ElementsAre(fmt::format("flipping {} 1", name), fmt::format("flip over {} 1", name)));
        EXPECT_EQ(timesPlayed("se_reset"), 1);

        runSeconds(2);
        EXPECT_FLOAT_EQ(layer().scale().x, 0.84f);
        // Two seconds have passed since the bonus began, so one more makes about three in all.
        EXPECT_NEAR(secondsWhile([&] { return bike().getIsBonusBoost(); }), 1, 0.05f);
        EXPECT_FALSE(layer().isCrashed());
    }
}

TEST_F(Bike, TwoBottlesAtOnceGiveOneNitroThatDrivesByItself) {
    const std::string bottles = object(moTypes::Nitro, "id=1 x=2500 y=330 aabb=1000,300,2522,360") +
                                object(moTypes::Nitro, "id=2 x=2500 y=330 aabb=1000,300,2522,360");
    startRace(trackOf(level() + bottles));
    ride(throttle);
    ASSERT_TRUE(runUntil([&] { return bike().getIsBoosting(); }));
    // With the throttle released, the speed checked below can only come from the nitro.
    ride({});
    // A nitro asked for while one is running changes nothing: the boost still lasts 4 + 1 = 5
    // seconds, and the events at the end hold a single purchase, that of the later call.
    layer().controlNOBoost();
    runSeconds(4);
    EXPECT_GT(speed(), 1300);
    EXPECT_FLOAT_EQ(layer().scale().x, 0.76f);
    EXPECT_EQ(childrenShowing("play_icon_nitrogen"), 0);
    EXPECT_GT(childrenShowing("sprout_body"), 3) << "its after-images";
    EXPECT_NEAR(secondsWhile([&] { return bike().getIsBoosting(); }), 1, 0.05f);

    layer().controlNOBoost();
    EXPECT_THAT(heard(), ElementsAre("nitro from a bottle", "nitro over", "nitro bought"));
}

TEST_F(Bike, ANitroDuringABonusSharesItsTimer) {
    startRace(trackOf(level()));
    ride(throttle);
    runSeconds(3);
    bike().startBonusBoosting(3);
    layer().controlNOBoost();
    // Waits until both flags are off. A nitro alone takes about 5 seconds, as the bottles show,
    // yet here both boosts are over after 2.5.
    EXPECT_NEAR(secondsWhile([&] { return bike().getIsBoosting() || bike().getIsBonusBoost(); }), 2.5f, 0.06f);
}

TEST_F(Bike, CrashesEndTheRaceTwoSecondsLater) {
    struct Case {
        Crash cause;
        std::string objects;
        float degrees;
        Vec2 velocity;
        // Also serves as a number below: the explosion is expected once or not at all.
        bool explodes;
    };
    // It passes between the front wheel and the rider's hands.
    const std::string beam = object(moTypes::GroundBox, "pts=1580,755|1900,775 aabb=0,0,1900,775");
    const Case cases[] = {
        {Crash::HeadHit, "", 180, {}, false},
        {Crash::ChassisHit, beam, 0, {1900, 0}, true},
        {Crash::Hazard, object(moTypes::GroundBox, "gnd_type=5 pts=1300,300|1700,320 aabb=0,0,1700,320"), 0, {}, true},
    };
    for (const Case& crash : cases) {
        SCOPED_TRACE(static_cast<int>(crash.cause));
        startRace(trackOf(level() + crash.objects, 1800));
        toss({1500 - x(), 400}, crash.degrees, crash.velocity);
        // Forgets the calls made by the start and the toss, so that the shake found later belongs
        // to the crash.
        host_.calls.clear();

        ASSERT_TRUE(runUntil([&] { return layer().isCrashed(); }, 2));
        const float time = layer().raceTime();
        EXPECT_EQ(layer().crash(), crash.cause);
        EXPECT_EQ(bike().getCurState(), MOTOR_CAR_STATES::Dead);
        EXPECT_EQ(childrenShowing("play_explode"), crash.explodes);
        EXPECT_EQ(childrenShowing("ace_dazed"), 1);
        // An explosion takes the wheel off its joints; a blow to the head leaves the bike in one
        // piece.
        EXPECT_EQ(bike().body(BikePart::RearWheel).GetJointList() == nullptr, crash.explodes);
        EXPECT_THAT(host_.calls, Contains("shake()"));

        // Neither the controls nor the finish line count any more.
        ride(throttle);
        toss({1000, 100}, 0);
        // Brackets the two seconds: nothing is reported after 118 frames, and the loss is there by
        // frame 121.
        runFrames(118);
        EXPECT_THAT(heard(), IsEmpty());
        runFrames(3);
        EXPECT_THAT(heard(), ElementsAre("lose"));
        EXPECT_EQ(layer().raceTime(), time);
        EXPECT_EQ(timesPlayed("se_explode"), crash.explodes);
        EXPECT_EQ(timesPlayed("se_race_failed"), 1);
        EXPECT_EQ(timesPlayed("se_eg_move"), 0);
    }
}

TEST_F(Bike, SurvivesAHardLandingOnItsWheels) {
    startRace(trackOf(level()));
    toss({0, 700}, 0);
    runSeconds(3);
    EXPECT_FALSE(layer().isCrashed());
}

} // namespace
} // namespace cliffhop::test
