/*
 * Builds small tracks from text and rides or steps them to check how map objects are read,
 * started, moved, commanded and released. A test joins object() texts into a track, starts a race
 * on it, lets time pass or the bike ride, and then looks at objects by id through the helpers of
 * Track. Places are in pixels with y pointing up, while the physics world counts in metres.
 * Commands given to executeMapCmd may act later, so a test has to run the race on before it sees
 * their effect.
 */
#include "engine/render/Texture.h"
#include "race/RaceFixture.h"
#include "race/physics/Kvb2Utils.h"
#include "race/track/KvJointObj.h"
#include "race/track/KvMapWidget.h"
#include "race/track/Sensors.h"

#include <fmt/core.h>

namespace cliffhop::test {
namespace {

using enum moTypes;
using testing::ElementsAre;

/// Keeps an object from being released while the bike stays near the start.
const std::string kStays = " aabb=0,0,9000,900";

class Track : public RaceFixture {
protected:
    // False both for an object that waits for its turn and for one that is already gone; where the
    // difference matters, a test asks getMapObjByID for null.
    bool isStarted(int id) const { return track().getMapObjByID(id) && track().getMapObjByID(id)->isStarted(); }
    // The id has to belong to a widget that is there and has a body, since neither is checked
    // here.
    b2Body& bodyOf(int id) const { return *track().find<KvMapWidget>(id)->body(); }
    Vec2 placeOf(int id) const { return toPixels(bodyOf(id).GetPosition()); }
};

TEST(TrackText, ListsBoxesAndFields) {
    using namespace Kvb2Utils;
    // The two corners may come in either order: 30,40 and 10,20 give a box at 10,20 that is 20
    // wide and 20 high. Fractions are cut off, so 0.9 counts as 0.
    EXPECT_EQ(getRectByStr("30,40,10,20"), (Rect{10, 20, 20, 20}));
    EXPECT_EQ(getRectByStr("0,0,0.9,3"), (Rect{0, 0, 0, 3}));
    std::vector<Vec2> points;
    // A field that is no number reads as 0, a third field is ignored and the closing bar adds no
    // point. A text without any bar yields no points at all.
    EXPECT_EQ(getPosArrayByStr("1,2|3,x,9|", points), 2);
    EXPECT_THAT(points, ElementsAre(Vec2{1, 2}, Vec2{3, 0}));
    EXPECT_EQ(getPosArrayByStr("1,2", points), 0);
    EXPECT_EQ(getCmdParam("remove,5,0.5", 2, ','), "0.5");
    EXPECT_EQ(getCmdParam("remove,5,0.5", 3, ','), "");
}

TEST_F(Track, ObjectsAreStartedAStepAheadAndReleasedBehind) {
    startRace(trackOf(level() + object(Image, "id=1 aabb=2000,300,2100,400") +
                      object(Image, "id=2 aabb=2001,300,2100,400") + object(Image, "id=3 aabb=4001,300,4100,400") +
                      object(Bridge, "id=4 pts=20000,900|20200,900 aabb=20000,800,20200,900") +
                      object(Trigger, "id=5 pts=20000,0|20100,90 aabb=20000,0,20100,90") +
                      object(Joint, "id=6 j_type=1 b_side=7 x=9000 y=900 aabb=1000,0,9100,900") +
                      object(BoxWidget, "id=7 x=9000 y=900 aabb=9000,875,9050,925") +
                      object(BoxWidget, "id=8 x=1500 y=100 aabb=1475,75,1525,125")));
    const auto started = [&] {
        std::string ids;
        for (int id = 1; id <= 8; ++id)
            ids += isStarted(id) ? std::to_string(id) : "";
        return ids;
    };
    // Pictures start up to x 2000 at first, so the one at 2001 still waits. The bridge is there
    // from the start although it is as far away as the trigger, which is not.
    EXPECT_EQ(started(), "14678");
    runSeconds(3);
    EXPECT_EQ(started(), "12467") << "one more step, less the widget that has fallen";
    ride(throttle);
    ASSERT_TRUE(runUntil([&] { return x() > 6300; }));
    // The picture at 4001 may or may not have been released by now, depending on where exactly the
    // ride is stopped; the first two must be gone.
    EXPECT_THAT(started(), testing::AnyOf("3467", "467"));
    EXPECT_EQ(track().getMapObjByID(1), nullptr);
}

TEST_F(Track, AFarBridgeSleepsUntilTheBikeComesNear) {
    startRace(trackOf(level() + object(Bridge, "pts=7000,900|7150,900 aabb=7000,800,7150,900")));
    const auto awakePlanks = [&] {
        int count = 0;
        // Bodies higher than 700 pixels can only be planks here: the bridge hangs at 900, far
        // above the bike and its road.
        for (b2Body* body = layer().world().GetBodyList(); body; body = body->GetNext())
            count += body->IsAwake() && body->GetPosition().y > toMetres(700);
        return count;
    };
    EXPECT_EQ(awakePlanks(), 0);
    ride(throttle);
    ASSERT_TRUE(runUntil([&] { return awakePlanks() == 10; }));
    EXPECT_LT(x(), 5500);
}

TEST_F(Track, KeepsOnlyTheSheetsThatItNames) {
    // The second track does not name MapBg01, so its sheet goes, while MapBg02 is carried over.
    // The empty names between and after the semicolons do no harm.
    for (const char* sheets : {"MapBg01;MapBg02", "MapBg02;;MapBg03;"})
        startRace(fmt::format("<map><preloads>{}</preloads></map>", sheets));
    EXPECT_FALSE(frames().contains("map1_bgft_0.png"));
    EXPECT_TRUE(frames().contains("map2_bgft_0.png") && frames().contains("map3_bgft_0.png"));
}

TEST_F(Track, AnObjectThatPhysicsCannotTakeIsSkippedAndTheRestLoads) {
    // These all get id 2, so one lookup shows that none of them was kept. The cases cover too few
    // or too many points, shapes without area, numbers that are not finite or too large, and
    // joints without two different sides.
    const std::pair<moTypes, const char*> bad[] = {
        {GroundPolygon, "pts=0,0|100,0"},
        {GroundPolygon, "pts=0,0|50,50|100,100"},
        {GroundPolygon, "pts=5,5|5,5|5,5.01"},
        {GroundPolygon, "pts=0,0|10,0|20,5|25,15|25,25|20,35|10,40|0,35|-5,20"},
        {GroundBox, "pts=0,0|100,0"},
        {GroundEdges, "pts=0,0|inf,0"},
        {GroundEdges, "pts=0,0|100,0 friction=-1"},
        {BoxWidget, "item_width=0"},
        {BoxWidget, "x=nan"},
        {BoxWidget, "density=1e-30"},
        {BoxWidget, "ismove=1 mps=0,0,1e39,0|9,9,1,0"},
        {CircleWidget, "item_radius=-4"},
        {PolygonWidget, "pts=900000,0|900010,0|900000,10"},
        {Bridge, "pts=0,0|100,0 seg_count=0"},
        {Bridge, "pts=0,0|100,0 seg_height=0"},
        {Rope, "pts=0,0|100,0 seg_count=2000000000"},
        {Joint, "a_side=-1 b_side=-1"},
        {Joint, "a_side=1 b_side=1"},
        {Joint, "j_type=2 b_side=1 e_limit=1 limit_low=10 limit_up=-10"},
        {Joint, "j_type=2 b_side=1 axie_vec=0,0"},
        {Trigger, "pts=10,10|10,90"},
        {Animation, "frmcount=30000"},
    };
    std::string objects = object(BoxWidget, "id=1 x=1500 y=330" + kStays);
    for (const auto& [type, fields] : bad)
        objects += object(type, fmt::format("id=2 {}", fields));
    // Odd, but harmless.
    objects += object(Joint, "id=3 a_side=3 b_side=4") + object(Rope, "id=4 pts=0,900|99,900 a_side=4 b_side=3") +
               object(Rope, "id=5 pts=0,900|99,900 b_side=-1 b_side_ap=99,900") +
               object(GroundEdges, "id=6 pts=400,300|500,300|500,300|600,300") + object(Bridge, "id=7 pts=10,10") +
               object(static_cast<moTypes>(15), "id=2");
    startRace(trackOf(objects + level()));

    EXPECT_EQ(track().getMapObjByID(2), nullptr);
    // The count is exact: one line for each bad object. The object of the unknown type 15 also has
    // id 2, but it is left out without such a line.
    EXPECT_THAT(log_, testing::Contains(testing::HasSubstr("skipped")).Times(std::size(bad)));
    for (const int id : {1, 3, 4, 5, 6, 7})
        EXPECT_TRUE(isStarted(id)) << id;
    // The ground was written after all the bad objects, so riding on it shows that loading went on
    // to the end.
    ride(throttle);
    EXPECT_TRUE(runUntil([&] { return x() > 1000; }));
}

TEST_F(Track, ATrackWithFarMoreBodiesThanAnyShippedOneIsRefused) {
    // The ground, a crate and a far bridge make 500 bodies, as many as a track may have; a bottle more is too many.
    const std::string fiveHundred = level() + object(BoxWidget, "id=1 x=1500 y=330" + kStays) +
                                    object(Bridge, "pts=20000,900|29960,900 seg_count=498");
    startRace(trackOf(fiveHundred));
    EXPECT_TRUE(isStarted(1));
    EXPECT_THAT(log_, testing::Not(testing::Contains(testing::HasSubstr("refused"))));

    startRace(trackOf(fiveHundred + object(Nitro, "x=900 y=330")));
    // The whole track is refused, not just the object that was too many, so even the crate from
    // the first part is absent.
    EXPECT_EQ(track().getMapObjByID(1), nullptr);
    EXPECT_THAT(log_, testing::Contains(testing::AllOf(testing::HasSubstr("refused"), testing::HasSubstr("track.xml"),
                                                       testing::HasSubstr("501"))));
}

TEST_F(Track, ABridgeCarriesTheBikeAndARopeLetsItThrough) {
    // The road has a gap from 1500 to 1980 that only the bridge closes, and a rope hangs into the
    // way at 2500. The crate is tied at its top: its centre at 775 plus 25 meets the end of the
    // second rope at 800.
    startRace(trackOf(object(GroundEdges, "pts=0,300|1500,300" + kStays) +
                      object(Bridge, "pts=1500,295|1980,295 seg_count=12 seg_width=40 seg_height=10" + kStays) +
                      object(GroundEdges, "pts=1980,300|9000,300" + kStays) +
                      object(Rope, "pts=2500,560|2500,320 seg_count=12" + kStays) +
                      object(BoxWidget, "id=1 x=3000 y=775 density=20" + kStays) +
                      object(Rope, "id=2 pts=3000,1000|3000,800 b_side=1 b_side_ap=0,25" + kStays)));
    EXPECT_NEAR(placeOf(1).y, 775, 3) << "a heavy load does not stretch its rope";
    ride(throttle);
    ASSERT_TRUE(runUntil([&] { return x() > 2800; }, 4));
    EXPECT_GT(speed(), 900);

    track().executeMapCmd("remove,2,0");
    runSeconds(0.5);
    EXPECT_LT(placeOf(1).y, 700);
}

TEST_F(Track, AWidgetFollowsItsPathRestsAndStopsWhereItIsTold) {
    startRace(
        trackOf(level() + object(BoxWidget, "id=1 ismove=1 body_type=1 mps=1000,900,100,1|1100,900,50,0" + kStays)));
    ASSERT_TRUE(runUntil([&] { return placeOf(1).x < 1001; }));
    // Each path point gives a place, a speed and a rest after the leg. The crate needs 1 s to 1100
    // at speed 100 and rests 1 s, so it is still there after 1.9 s; then it returns at 50 and is
    // at 1050 after 3 s.
    const std::pair<double, float> stations[] = {{0.5, 1050}, {1, 1100}, {0.4, 1100}, {1.1, 1050}};
    for (const auto& [seconds, place] : stations) {
        runSeconds(seconds);
        EXPECT_NEAR(placeOf(1).x, place, 9);
    }

    track().executeMapCmd("setmove,1,0");
    const Vec2 stoppedAt = placeOf(1);
    runSeconds(2);
    EXPECT_EQ(placeOf(1), stoppedAt);
    track().executeMapCmd("setmove,1,1");
    runSeconds(0.2);
    // It was on its way back when it was stopped, yet it sets off to the right again, and faster
    // than the 50 a second of the way back, which would make just 10 in this time.
    EXPECT_GT(placeOf(1).x, stoppedAt.x + 10);
}

TEST_F(Track, ALooseWidgetWithAPathMovesOnlyOnceItIsTold) {
    // There is no ismove here, so the path is known but unused until setmove. Without friction the
    // crate would also slide at the least push, which makes the wait a strict test.
    startRace(
        trackOf(level() + object(BoxWidget, "id=1 x=1000 y=326 friction=0 mps=1000,0,100,0|1500,0,100,0" + kStays)));
    runSeconds(2);
    EXPECT_NEAR(placeOf(1).x, 1000, 1);
    track().executeMapCmd("setmove,1,1");
    runSeconds(1);
    EXPECT_NEAR(placeOf(1).x, 1100, 9);
}

TEST_F(Track, CommandTextsAreReadToTheFirstShortPiece) {
    startRace(trackOf(level() + object(GroundBox, "id=7 pts=0,0|9,9") + object(Image, "id=8")));
    // The cases build on each other, as a text that changes nothing leaves the state of the case
    // before. Reading ends at a piece that is too short, such as "x" or an empty one, but an
    // unknown word or a wrong kind of object is passed over. Numbers are cut to whole ones: 1.9
    // enables like 1.
    const std::pair<const char*, bool> cases[] = {
        {"enable,7,2", false},         {"x;enable,7,1", false},
        {"enable,7,1.9", true},        {"enable,7,1;;enable,7,0", true},
        {"dance,7;enable,7,0", false}, {"enable,7,nan", false},
        {"enable,99,1", false},        {"jmotor,8,1,1,0;enable,7,1;", true},
    };
    for (const auto& [text, enabled] : cases) {
        track().executeMapCmd(text);
        EXPECT_EQ(track().getMapObjByID(7)->isEnabled(), enabled) << text;
    }
}

TEST_F(Track, DelayedCommandsActOnWhatIsStillThere) {
    startRace(trackOf(level() + object(BoxWidget, "id=1 x=1500 y=900" + kStays) +
                      object(Joint, "id=2 j_type=1 x=1500 y=900 b_side=1" + kStays) +
                      object(CircleWidget, "id=3 x=1800 y=325" + kStays) + object(Image, "id=4 aabb=3000,0,3100,900")));
    // The motor's numbers are cut to whole ones: speed 2.5 becomes 2 and the delay of 1.9 s
    // becomes 1 s. Hence the crate is still at rest after 0.9 s and turns at 2 after 1.2 s.
    track().executeMapCmd("jmotor,2,2.5,100,1.9;lforce,3,0,2,0;remove,4,0");
    runSeconds(0.2);
    EXPECT_GT(placeOf(3).y, 360);
    runSeconds(0.7);
    EXPECT_NEAR(bodyOf(1).GetAngularVelocity(), 0, 0.01f);
    runSeconds(0.3);
    EXPECT_NEAR(bodyOf(1).GetAngularVelocity(), 2, 0.01f);
    EXPECT_EQ(track().getMapObjByID(4), nullptr) << "removed before its turn, it is never started";

    track().executeMapCmd("jmotor,2,0,50,0;rforce,1,-1,0");
    runFrames(3);
    EXPECT_LT(bodyOf(1).GetAngularVelocity(), -10);

    // The joint goes with its widget, and everything that was still due for either finds nothing.
    track().executeMapCmd("remove,1,0.5;remove,1,0.5;remove,1,1;jmotor,2,5,5,1;lforce,1,5,5,1;remove,2,2");
    // Unlike the motor's delay, that of a removal keeps its fraction: both are still there after
    // 0.4 s and gone after 0.6 s. The joint's own removal was due only at 2 s.
    runSeconds(0.4);
    EXPECT_TRUE(isStarted(2));
    runSeconds(0.2);
    EXPECT_FALSE(isStarted(1) || isStarted(2));
    runSeconds(2);

    // The push is still waiting when the test ends, so the race is also taken down with a command
    // pending.
    track().executeMapCmd("enable,3,0;lforce,3,9,9,5");
    EXPECT_FALSE(bodyOf(3).IsEnabled());
}

TEST_F(Track, ATriggerFiresOnceForWheelsOrHeadAndRearmsAfterItsTime) {
    // The first trigger covers the whole bike, and the second only the chassis between the wheels.
    startRace(trackOf(level() + object(Image, "id=1 enable=1" + kStays) +
                      object(Trigger, "id=2 pts=1300,300|1700,500 rst_time=2 on_trigger_cmd=enable,1,1 "
                                      "on_reset_cmd=enable,1,0" +
                                          kStays) +
                      object(Trigger, "id=3 pts=1495,330|1505,360" + kStays) +
                      object(Trigger, "id=4 enable=0 pts=1300,300|1700,500" + kStays)),
              {.mode = GameMode::MultiCreate});
    const auto lamp = [&] { return track().getMapObjByID(1)->isEnabled(); };
    // Puts the bike at x 1500 for five frames, long enough to be noticed, and then throws it 1000
    // back, out of reach of the triggers.
    const auto visit = [&] {
        toss({1500 - x(), 0}, 0);
        runFrames(5);
        toss({-1000, 0}, 0);
        runFrames(1);
    };
    EXPECT_FALSE(lamp()) << "arming it runs its reset command";
    visit();
    EXPECT_TRUE(lamp());
    runSeconds(1.8);
    EXPECT_TRUE(lamp());
    runSeconds(0.3);
    EXPECT_FALSE(lamp());

    track().executeMapCmd("enable,4,1");
    visit();
    std::vector<int> fired;
    for (const KvMapRecEvent& event : layer().recorder()->record().events)
        fired.push_back(event.objectId);
    // Trigger 2 fires once on each visit, because its two seconds have passed in between. Trigger
    // 4 starts disabled and so misses the first visit, and trigger 3 never fires, since the
    // chassis alone does not count.
    EXPECT_THAT(fired, testing::UnorderedElementsAre(2, 2, 4));
}

} // namespace
} // namespace cliffhop::test
