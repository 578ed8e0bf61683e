/*
 * Pins two counter rules at their limits: an amount is shortened only once it is past a million,
 * and regenerated gas is worked out from the seconds elapsed.
 */
#include "menus/widgets/CurrencyBox.h"
#include "menus/widgets/GasRegeneration.h"

#include <gtest/gtest.h>

#include <limits>

namespace cliffhop {
namespace {

TEST(Counters, LargeAmountsAreShortened) {
    EXPECT_EQ(counterText(1'000'000), "1000000");
    EXPECT_EQ(counterText(1'000'001), "1000?");
    EXPECT_EQ(counterText(1'000'000'000), "1000000?");
    EXPECT_EQ(counterText(1'500'000'000), "1500@");
}

// A unit needs more than 300 seconds: 300 gives none, 301 gives one. The remainder is dropped, so
// 650 gives two and a full 300 to wait. Zero or negative time grants one.
TEST(Counters, GasComesBackWithTime) {
    const struct {
        Timestamp elapsed;
        int units;
        int secondsLeft;
    } cases[] = {
        {1, 0, 299},     {100, 0, 200},
        {300, 0, 0},     {301, 1, 300},
        {650, 2, 300},   {0, 1, 300},
        {-5000, 1, 300}, {std::numeric_limits<Timestamp>::max(), std::numeric_limits<int>::max(), 300},
    };
    for (const auto& [elapsed, units, secondsLeft] : cases) {
        const GasGrant due = gasDue(elapsed, 300);
        EXPECT_EQ(due.units, units) << elapsed;
        EXPECT_EQ(due.secondsLeft, secondsLeft) << elapsed;
    }
}

} // namespace
} // namespace cliffhop
