/*
 * Compiles the pieces of a track by laying the course twice. The first run has no ground to go by
 * and serves to find the shape of the land, which is then smoothed and lifted. The second run lays
 * the same pieces again with that finished ground, and its objects are the ones kept. End walls,
 * terrain and dressing follow, as they need the final heights.
 */
#include "bake/track/TrackCompiler.h"

#include "bake/track/Landscape.h"
#include "bake/track/Pieces.h"

#include <algorithm>
#include <fstream>

namespace bake::track {
namespace {

constexpr double kStartX = 480;
constexpr double kStartHeight = 80;
constexpr double kRunUp = 1000;
constexpr double kRunIn = 400;
/// Room to brake from the top speed, and the widest view beyond that.
constexpr double kRunOut = 3200;
constexpr double kLowestGround = 520;
constexpr double kHeadroom = 2000;

// Returns a reference into `worlds`, which must outlive its use. The check for unread words comes
// after the name is read, or the name itself would count as unread.
const World& worldOf(const Piece& piece, const std::vector<World>& worlds) {
    if (piece.name() != "world")
        piece.fail("a track starts with its world, such as 'world name=hills'");
    const std::string name = piece.word("name");
    const auto world = std::ranges::find(worlds, name, &World::name);
    if (world == worlds.end())
        piece.fail("there is no world '" + name + "'");
    piece.rejectUnread();
    return *world;
}

const PieceKind& kindOf(const Piece& piece) {
    for (const auto kinds : {groundPieces(), crossingPieces(), fixturePieces(), machinePieces(), snowPieces()}) {
        if (const auto kind = std::ranges::find(kinds, piece.name(), &PieceKind::name); kind != kinds.end())
            return *kind;
    }
    piece.fail("there is no such piece");
}

/// A piece's objects come and go together: a trigger must find what it commands, and a joint what it holds.
void buildPiece(Builder& builder, const Piece& piece) {
    // A count and not an iterator, which might not survive the objects that the build adds.
    const auto before = std::ssize(builder.objects());
    kindOf(piece).build(builder, piece);
    piece.rejectUnread();

    const std::ranges::subrange added(builder.objects().begin() + before, builder.objects().end());
    Points corners;
    for (const Object& object : added)
        corners.insert(corners.end(), {object.bounds.low, object.bounds.high});
    if (added.empty())
        return;
    // Each object of the piece gets the box around them all: a trigger at 100 to 120 and a machine
    // at 400 to 500 both get 100 to 500. Without objects there are no corners for Bounds::of,
    // hence the return above.
    const Bounds shared = Bounds::of(corners);
    for (Object& object : added)
        object.bounds = shared;
}

void addArch(Builder& builder, Point foot, std::string_view picture) {
    builder.image(builder.world().own(picture), foot + Point{0, 142}, Depth::Supports);
    for (double side : {-1, 1})
        builder.animation("part_pennant_", 4, 0.1, foot + Point{side * 140 + 26, 318}, Depth::Supports);
    builder.reserve(foot.x - 200, foot.x + 200);
}

void buildCourse(Builder& builder, std::span<const Piece> pieces) {
    const Point start = builder.cursor() + Point{kStartX, 0};
    builder.add(moTypes::StartPoint, start + Point{0, kStartHeight}, Bounds::around(start, 0));
    addArch(builder, start, "start");
    builder.lineBy({kRunUp, 0});

    for (const Piece& piece : pieces)
        buildPiece(builder, piece);

    // A piece may have changed the surface, so the run-in goes back to the world's own.
    builder.setSurface(*builder.world().surface);
    builder.lineBy({kRunIn, 0});
    const Point finish = builder.cursor();
    builder.add(moTypes::FinishPoint, finish, Bounds::around(finish, 0));
    addArch(builder, finish, "finish");
    // Stretches the run-out so that the ground ends on a whole pixel: a finish at 5000.3 gives an
    // end at 8201.
    builder.lineBy({std::ceil(finish.x + kRunOut) - finish.x, 0});
}

/// Unseen walls at both ends, where the camera stops.
void addEndWalls(Builder& builder, const Ground& ground) {
    for (double x : {20.0, ground.end().x - 20}) {
        const Point foot{x, ground.heightAt(x)};
        builder.solid(moTypes::GroundEdges, {foot, foot + Point{0, kHeadroom}}, GroundType::Plain, 0);
    }
}

// Depends on the file's name without folder or extension, so a track keeps its dressing when it
// moves but not when it is renamed. Overflow wraps, as the type is unsigned. "ab" gives 97 * 31 +
// 98 = 3105.
unsigned seedOf(const fs::path& file) {
    unsigned seed = 0;
    for (unsigned char letter : file.stem().string())
        seed = seed * 31 + letter;
    return seed;
}

} // namespace

Track compileTrack(const fs::path& file, const std::string& source, const std::vector<World>& worlds) {
    const std::vector<Piece> lines = parsePieces(file, source);
    if (lines.empty())
        throw ContentError(file, 1, "the track is empty");
    const World& world = worldOf(lines.front(), worlds);
    const auto pieces = std::span(lines).subspan(1);

    Builder survey(world, nullptr);
    buildCourse(survey, pieces);
    Ground& ground = survey.ground();
    ground.smooth();
    // Measured after smoothing, which can change the heights, and before raising. With heights
    // from -130.4 to 300 the ground rises by 650, which puts its lowest point at 519.6, and the
    // track is 2950 high.
    const Bounds extent = ground.bounds(0, ground.end().x);
    ground.raise(std::round(kLowestGround - extent.low.y));

    // The ground still belongs to the survey, which must therefore outlive this builder.
    Builder builder(world, &ground);
    buildCourse(builder, pieces);
    addEndWalls(builder, ground);
    addTerrain(builder, ground);
    addDressing(builder, ground, seedOf(file));
    return {.size = {ground.end().x, std::round(kLowestGround + extent.high.y - extent.low.y + kHeadroom)},
            .background = world.background,
            .sheets = {std::string(kPartsSheet), world.sheet},
            .objects = {builder.objects().begin(), builder.objects().end()}};
}

Track compileTrackFile(const fs::path& file, const fs::path& content) {
    std::ifstream stream(file);
    if (!stream)
        throw ContentError(file, 1, "cannot be read");
    return compileTrack(file, {std::istreambuf_iterator<char>(stream), {}}, loadWorlds(content));
}

} // namespace bake::track
