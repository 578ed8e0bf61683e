/*
 * Follows a race record from its bytes to its use: the layout is checked against hand-placed
 * values, and real rides are then recorded, packed and raced against. Each ride leaves its record
 * in the test's folder under a fixed name, and later races load their ghosts from such names, so
 * recording must come before the race that uses it. The last tests damage records or make a save
 * fail and check that nothing false is loaded or left over.
 */
#include "core/save/zipUtility.h"
#include "engine/files/Files.h"
#include "race/RaceFixture.h"
#include "race/track/Sensors.h"

#include <cstring>
#include <filesystem>
#include <limits>

namespace cliffhop::test {
namespace {

using testing::ElementsAre;

RaceRecord sampleRecord() {
    RaceRecord record{.mapId = 1,
                      .stageId = 2,
                      .riderId = 3,
                      .motorId = 4,
                      .ratio = 2,
                      .finishTime = 1.5f,
                      .finishedAtFrame = 2,
                      .finished = true};
    record.frames.resize(3);
    // The second of three frames is filled, and in it the last part, so that a wrong frame or part
    // size shifts the values and shows up.
    record.frames[1] = {.position = {2, -2}, .rotation = -5};
    record.frames[1].parts[9] = {7, 8, 9};
    record.events = {{KvMapRecEvent::Type::Nitro, 300, 2, {0, 0, 1}}};
    return record;
}

template <class Number>
std::string patched(std::string bytes, std::size_t offset, Number value) {
    // The type of the value decides how many bytes are overwritten, in the machine's own byte
    // order. The offset plus that size must lie within the string.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
    return bytes;
}

TEST(RecordFormat, EveryFieldLiesAtItsOffset) {
    // A header of 100 bytes, three frames of 70 and one event of 18, which makes 328. Whatever is
    // not put below must be zero.
    std::string expected(100 + 3 * 70 + 18, '\0');
    const auto put = [&](std::size_t offset, auto value) { expected = patched(expected, offset, value); };
    for (const auto& [offset, value] : {std::pair{0, 1}, {4, 2}, {8, 3}, {12, 4}, {22, 3}, {26, 1}, {30, 2}})
        put(offset, std::int32_t{value});
    // Frame 1 starts at 100 + 70 = 170. Two floats and the rotation take 10 bytes and a part takes
    // 6, so part 9 lies at 170 + 10 + 9 * 6 = 234. The event follows the frames at 100 + 3 * 70 =
    // 310.
    for (const auto& [offset, value] :
         {std::pair{16, 2}, {34, 1}, {178, -5}, {234, 7}, {236, 8}, {238, 9}, {310, 1}, {312, 300}, {314, 2}})
        put(offset, static_cast<std::int16_t>(value));
    for (const auto& [offset, value] : {std::pair{18, 1.5f}, {170, 2.0f}, {174, -2.0f}, {324, 1.0f}})
        put(offset, value);

    EXPECT_EQ(encodeRecord(sampleRecord()), expected);
    EXPECT_TRUE(decodeRecord(expected) == sampleRecord());
    // Sets the upper byte of the two-byte flag, which then reads 257. Only exactly 1 means
    // finished.
    EXPECT_FALSE(decodeRecord(patched(expected, 35, char{1}))->finished);
    // A ratio below the valid range is read as 1.
    EXPECT_EQ(decodeRecord(patched(expected, 16, std::int16_t{-3}))->ratio, 1);
}

// 4000 gives 40000 tenths, too many for 16 bits, and wraps to -25536. Huge values and those that
// are not numbers must give 0, since C++ leaves their conversion to an integer undefined.
TEST(RecordFormat, TenthsAreTruncatedAndWrap) {
    EXPECT_EQ(toTenths(-1.29f), -12);
    EXPECT_EQ(toTenths(4000), 40000 - 65536);
    EXPECT_EQ(toTenths(-7000), -70000 + 65536);
    EXPECT_EQ(toTenths(1e30f), 0);
    EXPECT_EQ(toTenths(std::numeric_limits<float>::quiet_NaN()), 0);
}

class Records : public RaceFixture {
protected:
    /// A bump, a trigger that takes a block away, and a nitro bottle.
    static std::string course() {
        // The trigger stands at x 900, the bottle at 3200 and the finish at 5000, so a full ride
        // sets off both. The block hangs at y 900, well above the road, and its absence shows that
        // the trigger fired.
        return trackOf(level() + object(moTypes::GroundPolygon, "pts=1500,300|1900,300|1900,340 aabb=0,0,1900,340") +
                           object(moTypes::Trigger, "id=5 pts=900,300|920,500 aabb=0,0,9000,500 "
                                                    "on_trigger_cmd=remove,6,0") +
                           object(moTypes::BoxWidget, "id=6 x=1200 y=900 body_type=1 aabb=0,0,9000,900") +
                           object(moTypes::Nitro, "id=7 x=3200 y=330 aabb=0,0,9000,400"),
                       5000);
    }

    /// Rides the course and keeps its record under that name; the chassis's place after each step.
    std::vector<Vec2> recordAs(std::string_view file, int motorId = 1) {
        // This mode writes its record to kCreatedRecordFile when the race is over, so the ride
        // must reach that state before the file is renamed.
        startRace(course(), {.motorId = motorId, .mode = GameMode::MultiCreate});
        ride(throttle);
        std::vector<Vec2> line;
        EXPECT_TRUE(runUntil([&] {
            line.push_back(bike().position(BikePart::Chassis));
            return layer().state() == KvPlayLayer::State::Over;
        }));
        EXPECT_TRUE(renameFile(folder_.path(kCreatedRecordFile), folder_.path(file)));
        return line;
    }

    std::optional<RaceRecord> saved(std::string_view file) const {
        // A missing file ends as an empty result, which the crash test relies on. Dereference it
        // only where a record must exist.
        return decodeRecord(unpackZip(folder_.path(file)).value_or(""));
    }
};

TEST_F(Records, AGhostFollowsTheLineOfTheRunThatWasRecorded) {
    const std::vector<Vec2> line = recordAs(kDownloadedRecordFile);
    const float time = layer().raceTime();
    const RaceRecord record = *saved(kDownloadedRecordFile);
    EXPECT_TRUE(record.finished);
    EXPECT_EQ(record.finishTime, time);
    // The ride goes on for about a second after the finish, some 60 steps, and fills about 15
    // frames. A frame thus stands for about four steps, and the ghost has to find the places
    // between.
    EXPECT_NEAR(std::ssize(record.frames) - record.finishedAtFrame, 15, 1);

    startRace(course(), {.mode = GameMode::MultiJoin});
    ASSERT_EQ(layer().ghosts().size(), 1u);
    const KvGameReplay& ghost = *layer().ghosts().front();
    runFrames(2);
    // Time * 60 turns seconds into steps, so the comparison ends at the finish. Two frames have
    // already run, which makes line[2] the place after the next one.
    for (std::size_t step = 2; step < static_cast<std::size_t>(time * 60); ++step) {
        runFrames(1);
        ASSERT_LT(distance(ghost.position(), line[step]), 3) << "step " << step;
    }
    EXPECT_NE(track().getMapObjByID(6), nullptr) << "a rival's events do not touch the player's track";

    // The player sets off only now, so the ghost finishes first and its recorded time is the one
    // reported.
    ride(throttle);
    ASSERT_TRUE(runUntil([&] { return layer().state() == KvPlayLayer::State::Over; }));
    EXPECT_EQ(layer().firstGhostFinishTime(), time);
    EXPECT_EQ(saved(kJoinedRecordFile)->finishTime, layer().raceTime());
}

TEST_F(Records, WatchingFollowsTheLeaderAndReplaysHisEvents) {
    // The two runs differ in motorbike, so one ghost gets ahead and there is a leader to follow.
    recordAs(kJoinedRecordFile);
    recordAs(kDownloadedRecordFile, 6);
    // Events that name an object of the other type, or none, do nothing.
    RaceRecord leader = *saved(kDownloadedRecordFile);
    using enum KvMapRecEvent::Type;
    // 5 is the trigger, 6 the block, 7 the bottle, and 99 does not exist. After ten frames the
    // block must still be there and the bottle uneaten.
    leader.events.insert(leader.events.end(), {{Nitro, 5, 1}, {Nitro, 6, 1}, {Trigger, 7, 1}, {Trigger, 99, 1}});
    ASSERT_TRUE(packZip(folder_.path(kDownloadedRecordFile), encodeRecord(leader)));

    startRace(course(), {.mode = GameMode::MultiWatch, .watching = true});
    ASSERT_EQ(layer().ghosts().size(), 2u);
    runFrames(10);
    EXPECT_NE(track().getMapObjByID(6), nullptr);
    EXPECT_FALSE(track().find<KvMapNoObj>(7)->isEaten());

    // By now the leader has passed both the trigger and the bottle, so his real events have
    // changed the track. The view holds him at 35 percent of its width, as it does a rider.
    runSeconds(3.5);
    EXPECT_EQ(track().getMapObjByID(6), nullptr);
    EXPECT_TRUE(track().find<KvMapNoObj>(7)->isEaten());
    EXPECT_NEAR(layer().toWorld(layer().ghosts()[1]->position()).x, 0.35f * windowSize().width, 1);
    runSeconds(5);
    // Watching ends in a single report, with neither a win nor a loss.
    EXPECT_THAT(heard(), ElementsAre("ghosts over"));
}

TEST_F(Records, AChallengerWhoIsFirstTurnsTheFinishIntoALoss) {
    constexpr int kStage = 4;
    ASSERT_TRUE(app().getTagMapByID(1)->getTagStage(kStage)->isChallenger());
    std::filesystem::create_directory(folder_.path("ghosts"));
    recordAs("ghosts/" + shippedRecordName(1, kStage), 3);
    // Search paths are taken from the asset folder, so the test's folder has to be written
    // relative to it. The game's own folders are listed too, since the race still needs their
    // pictures, effects and sounds.
    const std::string ghosts = std::filesystem::relative(folder_.path("ghosts"), config_.assetFolder);
    files().setSearchPaths({ghosts, "textures", "ps_effects", "sound"});

    // The challenger's record was ridden on motorbike 3. Motorbike 1 arrives after him and loses
    // although it finishes; motorbike 6 arrives before him and wins.
    for (const auto& [motorId, outcome] : {std::pair{1, "lose"}, {6, "win"}}) {
        startRace(course(), {.stageId = kStage, .motorId = motorId});
        ride(throttle);
        runSeconds(8);
        EXPECT_THAT(heard(), testing::Contains(outcome));
        EXPECT_EQ(timesPlayed("se_race_vectory"), 1) << "for whoever was first";
    }
}

TEST_F(Records, ATournamentDropsAnOpponentWhoseRecordIsMissing) {
    recordAs("tmtgame_1.rcd");
    // The second file was never recorded. Two ghosts and the player remain, all on the same
    // motorbike, so counting one chassis picture counts the bikes; each has a depth of its own.
    for (const char* file : {"tmtgame_1.rcd", "tmtgame_2.rcd", "tmtgame_1.rcd"})
        app().tournamentOpponents().emplace_back(make<KvPlayerInfo>())->localFile = file;
    startRace(course(), {.mode = GameMode::Tournament});

    std::vector<int> chassisDepths;
    for (const Ref<Node>& child : layer().children()) {
        if (child->caption() == "sprout_body.png")
            chassisDepths.push_back(child->depth());
    }
    EXPECT_THAT(chassisDepths, ElementsAre(173, 193, 203));
}

TEST_F(Records, ACrashIsSavedOnlyWhenItEndsAnOnlineRace) {
    struct Case {
        GameMode mode;
        int lives;
        bool isSaved;
        bool keepsTime = false;
    };
    // A crash with a life to spare does not end a created race, so nothing is saved. In a
    // tournament it ends the race even with three lives, and the record keeps the time of the
    // crash instead of kNoFinishTime.
    const Case cases[] = {{GameMode::Career, 1, false},
                          {GameMode::MultiCreate, 2, false},
                          {GameMode::MultiCreate, 1, true},
                          {GameMode::Tournament, 3, true, true}};
    for (const Case& crash : cases) {
        // Without this, the record of an earlier case would be taken for one of this case.
        removeFile(folder_.path(kCreatedRecordFile));
        startRace(course(), {.mode = crash.mode});
        app().lifeCount = crash.lives;
        // Turned upside down and lifted 200 pixels, the bike lands on its rider.
        toss({0, 200}, 180);
        runSeconds(3);
        const auto record = saved(kCreatedRecordFile);
        ASSERT_EQ(record.has_value(), crash.isSaved);
        if (record) {
            EXPECT_FALSE(record->finished);
            EXPECT_EQ(record->finishTime, crash.keepsTime ? layer().raceTime() : kNoFinishTime);
        }
    }
}

TEST_F(Records, BadRecordsFailToLoad) {
    constexpr float kInfinite = std::numeric_limits<float>::infinity();
    const std::string good = encodeRecord(sampleRecord());
    // Offsets 22 and 26 hold the counts of frames and events. The largest count times 70 overflows
    // 32 bits, so a size check must use a wider type. With two frames the header asks for 100 +
    // 140 + 18 = 258 bytes where 328 are present. Infinity less infinity is not a number. The
    // unknown ids are well formed and fail only because the game has no such entry.
    const std::pair<const char*, std::string> cases[] = {
        {"half a header", good.substr(0, 50)},
        {"cut short", good.substr(0, good.size() - 1)},
        {"too many frames", patched(good, 22, 0x7fffffff)},
        {"a negative count", patched(good, 26, -1)},
        {"two frames", patched(good, 22, 2)},
        {"no time", patched(good, 18, kInfinite - kInfinite)},
        {"no place", patched(good, 170, kInfinite)},
        {"unknown map", patched(good, 0, 77)},
        {"unknown stage", patched(good, 4, -1)},
        {"unknown rider", patched(good, 8, 77)},
        {"unknown motorbike", patched(good, 12, 77)},
    };
    const std::string path = folder_.path("a.rcd");
    // One replay takes all the bad files and then the good one, so a failed load must not spoil
    // the next.
    KvGameReplay replay;
    for (const auto& [name, bytes] : cases) {
        ASSERT_TRUE(packZip(path, bytes));
        EXPECT_FALSE(replay.loadGameReplayFromFile(path)) << name;
    }
    EXPECT_FALSE(replay.loadGameReplayFromFile(folder_.write("b.rcd", good))) << "not an archive";
    ASSERT_TRUE(packZip(path, good));
    EXPECT_TRUE(replay.loadGameReplayFromFile(path));
}

TEST_F(Records, ASaveThatFailsLeavesNoOlderRecordBehind) {
    const std::string path = folder_.path(kCreatedRecordFile);
    ASSERT_TRUE(KvGameReplay(sampleRecord()).saveGameReplayToFile(path));
    RaceRecord tooLarge = sampleRecord();
    // One frame more than fits: the frames alone then exceed the largest size an archive may hold.
    tooLarge.frames.resize(zipUtility::kMaxSize / 70 + 1);
    EXPECT_FALSE(KvGameReplay(std::move(tooLarge)).saveGameReplayToFile(path));
    // The file saved first must be gone as well, or the older run would pass for the one just
    // ridden.
    EXPECT_FALSE(fileExists(path));
}

} // namespace
} // namespace cliffhop::test
