// The plan of the shipped runs in the source tree, for the tests that ride the career by it. Their target defines
// CLIFFHOP_CONTENT_DIR.
#pragma once

#include "autopilot/CareerPlan.h"

#include <gtest/gtest.h>

namespace support {

/// The test fails, and the plan is empty, when it cannot be read.
inline cliffhop::CareerPlan shippedPlan() {
    std::string why;
    std::optional<cliffhop::CareerPlan> plan =
        cliffhop::loadCareerPlan(std::filesystem::path(CLIFFHOP_CONTENT_DIR) / "ghosts" / "runs.toml", why);
    EXPECT_TRUE(plan) << why;
    return plan.value_or(cliffhop::CareerPlan{});
}

} // namespace support
