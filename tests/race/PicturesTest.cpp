/*
 * Checks how terrain outlines are cut into triangles and textured, and how a sprite steps through
 * numbered pictures. The triangulation tests are plain geometry; the picture tests need the
 * textures and sheets of the core fixture. Triangles come as a flat list in which three points in
 * a row make one.
 */
#include "race/track/AnimatSprite.h"
#include "race/track/PRFilledPolygon.h"
#include "support/CoreTest.h"

#include <gmock/gmock.h>

namespace cliffhop {
namespace {

using Outline = std::vector<Vec2>;

Outline trianglesOf(const Outline& outline) {
    return PRPolygonTriangulator().triangulateVertices(outline);
}

TEST(Triangulation, ASquareGivesTheSameTrianglesEitherWayRound) {
    const Outline square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const Outline expected{{0, 100}, {0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}};
    EXPECT_EQ(trianglesOf(square), expected);
    // The reversed outline must give the same points in the same order, so the direction of
    // drawing does not matter.
    EXPECT_EQ(trianglesOf({square.rbegin(), square.rend()}), expected);
}

TEST(Triangulation, HillsFarAlongATrackAreCoveredExactly) {
    // The outline runs clockwise, which makes its signed area negative, hence the minus below.
    // Products such as 202000 * 700 exceed 2^24, beyond which a float no longer holds every whole
    // number, so an exact match needs care with precision.
    Outline hills{{202000, 0}, {200000, 0}};
    for (float x = 0; x <= 2000; x += 20)
        hills.push_back({200000 + x, 500 + std::round(200 * std::sin(x / 150))});
    const Outline triangles = trianglesOf(hills);
    double covered = 0;
    for (std::size_t first = 0; first < triangles.size(); first += 3)
        covered += std::abs(Triangulate::Area(std::span(triangles).subspan(first, 3)));
    EXPECT_EQ(covered, -Triangulate::Area(hills));
}

TEST(Triangulation, ABadOutlineEndsInFailure) {
    // Too few points, points on one line, and a bow tie whose two halves cancel out: each has an
    // area of zero.
    for (const Outline& bad : {Outline{{0, 0}, {9, 9}}, {{0, 0}, {5, 5}, {9, 9}}, {{0, 0}, {9, 9}, {9, 0}, {0, 9}}}) {
        Outline found;
        EXPECT_FALSE(Triangulate::Process(bad, found));
    }
}

using TrackPictures = support::CoreTest;

TEST_F(TrackPictures, TerrainRepeatsItsTextureFromTheTracksOrigin) {
    const Ref<Texture> texture = textures().load("splash.png");
    const float period = texture->size().width;
    const Outline corners{{10.25f * period, 0}, {12 * period, 0}, {12 * period, 0.5f * period}};
    const auto polygon = PRFilledPolygon::filledPolygonWithPointsAndTexture(corners, texture);
    Outline coordinates;
    for (const Vertex& vertex : polygon->vertices())
        coordinates.push_back(vertex.uv);
    // Ten whole repeats are dropped from all corners alike: 10.25 becomes 0.25 and 12 becomes 2.
    // The second coordinate runs downward from 1.
    EXPECT_THAT(coordinates, testing::UnorderedElementsAre(Vec2{0.25f, 1}, Vec2{2, 1}, Vec2{2, 0.5f}));
}

TEST_F(TrackPictures, AnAnimatedSpritePlaysItsLoopsForwardOrBackward) {
    frames().addSheet("TrackParts.plist");
    const auto shown = [&](int first, int last, int start, int loops) {
        AnimatSprite* sprite = scene().add(make<AnimatSprite>());
        sprite->initAnimat();
        sprite->setAnimat("play_explode_", first, last, start, 0.04f, loops);
        std::string numbers;
        // The picture's number follows the 13 characters of the prefix. A picture due for 0.04 s
        // lasts 2.4 frames, rounded up to 3, so each sample sees the next one.
        for (int count = 0; count < 10; ++count, runFrames(3))
            numbers += sprite->caption().at(13);
        return numbers;
    };
    // Start 9 is limited to 4. Two loops show eight pictures, 4123 twice, and then the last one
    // stays.
    EXPECT_EQ(shown(1, 4, 9, 2), "4123412333");
    // Start 0 is limited to 1, the range runs backward, and zero loops means without end.
    EXPECT_EQ(shown(4, 1, 0, 0), "1432143214");
}

} // namespace
} // namespace cliffhop
