/*
 * Compiles tracks and checks the objects that result. Short sources given to compile cover
 * messages and geometry, while the shipped tracks cover what must hold for real stages. commandsOf
 * reads the commands of a trigger back from its text, for the tests of coverage and of order.
 * crosses and crossesItself serve the check on fills.
 */
#include "bake/Sources.h"
#include "bake/track/TrackCompiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

namespace bake::track {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const fs::path kContent = CLIFFHOP_CONTENT_DIR;

// The name given here is the one that the messages begin with. The worlds come from the shipped
// content, so the sources can name hills, canyon and pass.
Track compile(const std::string& source) {
    return compileTrack("sample.track", source, loadWorlds(kContent));
}

Track everything() {
    return compileTrackFile(kContent / "tracks/test_all.track", kContent);
}

/// The names and target ids of a trigger's commands.
std::vector<std::pair<std::string, int>> commandsOf(const Object& object) {
    // Finds pairs of letters and digits: "enable,12;jmotor,3" gives (enable, 12) and (jmotor, 3).
    // The semicolon added below keeps the last command of one text apart from the first of the
    // other.
    static const std::regex command("([a-z]+),([0-9]+)");
    const std::string text = object.text("on_trigger_cmd") + ";" + object.text("on_reset_cmd");
    std::vector<std::pair<std::string, int>> commands;
    for (std::sregex_iterator match(text.begin(), text.end(), command), end; match != end; ++match)
        commands.emplace_back((*match)[1], std::stoi((*match)[2]));
    return commands;
}

// Two segments cross when the ends of each lie strictly on opposite sides of the other. For
// (0,0)-(2,2) and (0,2)-(2,0) the sides are 4 and -4, then -4 and 4, so both products are
// negative. A shared end or a mere touch gives 0 and does not count.
bool crosses(Point a, Point b, Point c, Point d) {
    const auto side = [](Point from, Point to, Point p) {
        return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

bool crossesItself(const Points& outline) {
    // Compares each pair of edges once. j starts two further on, as neighbouring edges share a
    // corner, and wraps round for the closing edge. i need not reach that edge, because j already
    // does. Writing i + 1 < size also keeps an empty outline from wrapping below zero.
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        for (size_t j = i + 2; j < outline.size(); ++j) {
            if (crosses(outline[i], outline[i + 1], outline[j], outline[(j + 1) % outline.size()]))
                return true;
        }
    }
    return false;
}

TEST(Track, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# nothing\n", ":1: the track is empty"},
        {"flat length=100", ":1: flat: a track starts with its world"},
        {"world name=moon", ":1: world: there is no world 'moon'"},
        {"world name=hills\n\n# comment\nloop", ":4: loop: there is no such piece"},
        {"world name=hills\nflat", ":2: flat: 'length' is missing"},
        {"world name=hills\nflat 300", ":2: flat: expected key=value"},
        {"world name=hills\nflat length=300 rise=2", ":2: flat: there is no parameter 'rise'"},
        {"world name=hills\nflat length=nan", ":2: flat: 'length' must be a number"},
        {"world name=hills\nbridge planks=31", ":2: bridge: 'planks' must be a number from 5 to 30"},
        {"world name=hills\ngap length=300 hazard=bees", ":2: gap: 'hazard' must be one of spikes, pool"},
        {"world name=pass\nprop name=barn", ":2: prop: this world has no prop 'barn'"},
        {"world name=hills\navalanche", ":2: avalanche: only the pass has it"},
        {"world name=hills\nnitro at=-3000", ":2: nitro: 'at' puts it off the track"},
    };
    for (const auto& [source, message] : cases) {
        EXPECT_THAT([text = source] { compile(text); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(std::string("sample.track") + message)));
    }
}

TEST(Track, StraightGroundIsOneEdgeAndFixturesStandOnLaterGround) {
    const Track track = compile("world name=canyon\nnitro at=2000 height=50\nflat length=400\nflat length=600\n"
                                "slope length=2000 rise=400\nflat length=500");
    // Takes for granted that the track has an object of this type; the result of find is not
    // checked.
    const auto first = [&](moTypes type) { return *std::ranges::find(track.objects, type, &Object::type); };
    const double floor = first(moTypes::StartPoint).position.y - 80;
    // The flats end at 1000 and the slope at 3000, so 2000 is halfway up: 200 of the 400, plus the
    // nitro's own height of 50. The nitro stands first in the source, so its height must wait
    // until the ground after it is known.
    EXPECT_NEAR(first(moTypes::Nitro).position.y, floor + 200 + 50, 1.5);

    const auto ground = std::ranges::find_if(track.objects, [](const Object& object) {
        return object.type == moTypes::GroundEdges && object.points.front().x == 0;
    });
    ASSERT_NE(ground, track.objects.end());
    // The two flats lie at one height, so no corner may remain where they meet; the next point
    // comes only after 1800.
    EXPECT_GT(ground->points[1].x, 1800);
    EXPECT_THAT(toXml(track), HasSubstr("<map_bg>1</map_bg><preloads>TrackParts;TrackCanyon</preloads>"));
}

/// What a set of tracks uses between them.
struct Usage {
    // Sets drop repeats and keep their order, which lets the test compare them with plain
    // ascending lists.
    std::set<int> types, joints, grounds;
    std::set<std::string> commands;

    void add(const Track& track) {
        for (const Object& object : track.objects) {
            types.insert(static_cast<int>(object.type));
            grounds.insert(static_cast<int>(object.number("gnd_type")));
            if (object.type == moTypes::Joint)
                joints.insert(static_cast<int>(object.number("j_type")));
            for (const auto& [name, target] : commandsOf(object))
                commands.insert(name);
        }
    }
};

// The test track must use everything by itself, and the stages must do so between them. A new
// type, joint, ground or command therefore has to be added to both and to the lists here. 15 is
// absent from the types because it makes no object.
TEST(Track, TheTestTrackAndTheStagesBetweenThemUseEveryTypeAndCommand) {
    Usage test, stages;
    test.add(everything());
    for (const fs::path& file : filesBelow(kContent / "tracks", ".track")) {
        if (file.stem() != "test_all")
            stages.add(compileTrackFile(file, kContent));
    }
    for (const Usage* usage : {&test, &stages}) {
        EXPECT_THAT(usage->types, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18));
        EXPECT_THAT(usage->joints, ElementsAre(0, 1, 2));
        EXPECT_THAT(usage->grounds, ElementsAre(0, 1, 2, 3, 4, 5));
        EXPECT_THAT(usage->commands, ElementsAre("enable", "jmotor", "lforce", "remove", "rforce", "setmove"));
    }
}

TEST(Track, ATriggerIsNeverCreatedBeforeWhatItCommands) {
    const Track track = everything();
    for (const Object& trigger : track.objects) {
        for (const auto& [name, id] : commandsOf(trigger)) {
            const auto target = std::ranges::find(track.objects, id, &Object::id);
            ASSERT_NE(target, track.objects.end()) << name;
            // Compares left edges: what a trigger commands may start level with it but no further
            // right. Otherwise the trigger could act on an object that does not exist yet.
            EXPECT_LE(target->bounds.low.x, trigger.bounds.low.x) << name;
        }
    }
}

// The game triangulates what it can of a crossed outline, and leaves a hole in the ground.
TEST(Track, NoShippedFillCrossesItself) {
    // Takes in the test track as well as the stages. Only the textured polygons are checked, by
    // their corners in order with the last joined to the first.
    for (const fs::path& file : filesBelow(kContent / "tracks", ".track")) {
        for (const Object& object : compileTrackFile(file, kContent).objects) {
            if (object.type == moTypes::TexturedPolygon) {
                EXPECT_FALSE(crossesItself(object.points)) << file << " at x = " << object.bounds.low.x;
            }
        }
    }
}

} // namespace
} // namespace bake::track
