/*
 * Pins down the number rules that callers depend on: the bytes of a MyInt, angle ranges, snapping
 * to the axes, differences on a cycle and the bounds of random numbers.
 */
#include "core/base/MyInt.h"
#include "core/base/MyMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace cliffhop {
namespace {

using namespace MyMath;

TEST(MyInt, KeepsItsValueUnderAChangingMask) {
    for (const int value : {0, 5, -1, INT_MAX, INT_MIN}) {
        const MyInt first = value, second = value;
        EXPECT_EQ(first.value(), value);
        // Compares bytes, not values: two objects that hold the same number must differ in memory,
        // even for 0.
        EXPECT_NE(std::memcmp(&first, &second, sizeof first), 0);
    }
}

TEST(MyMath, DirectionsRunFromAboveZeroTo360) {
    // Angles lie above 0 and up to 360, so the positive x axis gives 360 and not 0; the zero
    // vector counts as 90.
    const std::pair<Vec2, float> cases[] = {{{0, 0}, 90},   {{0, -1}, 270}, {{-1, 0}, 180},
                                            {{1, -1}, 315}, {{1, 0}, 360},  {{1, 1}, 45}};
    for (const auto& [vector, angle] : cases)
        EXPECT_NEAR(getOriginAngle(vector), angle, 1e-3);
}

TEST(MyMath, VectorsSnapToTheAxesAndMirrorNegativeAngles) {
    EXPECT_EQ(getVectorBySpeedAndAngle(10, 90.9f), (Vec2{0, 10}));
    EXPECT_EQ(getVectorBySpeedAndAngle(10, 269.5f), (Vec2{0, -10}));
    EXPECT_EQ(getVectorBySpeedAndAngle(10, 720), (Vec2{10, 0}));
    EXPECT_LT(distance(getVectorBySpeedAndAngle(10, 45), {7.071f, 7.071f}), 1e-3);
    EXPECT_LT(distance(getVectorBySpeedAndAngle(10, -90), {0, 10}), 1e-3);
}

TEST(MyMath, CycleDifferencesTakeTheShortWay) {
    // 350 - 10 is 340, more than half the cycle, so 340 - 360 = -20 is expected.
    EXPECT_EQ(getCycleNumDiff(350, 10, 360), -20);
    EXPECT_EQ(getCycleNumDiff(10, -10, 360), 20);
    EXPECT_EQ(getCycleNumDiff(100, 460, 360), 0);
}

TEST(MyMath, RandomNumbersLeaveOutTheUpperBound) {
    EXPECT_EQ(getRandomNumber(4, 4), 4);
    EXPECT_EQ(getRandomNumber(5, 4), 4);
}

} // namespace
} // namespace cliffhop
