/*
 * Counts steps from a fixed origin, so rounding does not add up; takeSteps advances the count that
 * nextStep turns into a time.
 */
#include "desktop/FramePacer.h"

#include <algorithm>

namespace cliffhop {

int FramePacer::takeSteps(Clock::time_point now) {
    // The added one is the step due at the origin: 50 ms after it, 3 + 1 steps are due, less those
    // taken.
    const Steps due = std::chrono::floor<Steps>(now - origin_) + Steps(1) - taken_;
    // Counts steps beyond the cap as well, so the time they stood for is dropped and not caught up
    // later.
    taken_ += due;
    return static_cast<int>(std::min<std::int64_t>(due.count(), kMaxCatchUp));
}

FramePacer::Clock::time_point FramePacer::nextStep() const {
    // Rounded up, since takeSteps would find nothing due a nanosecond too early.
    return origin_ + std::chrono::ceil<Clock::duration>(taken_);
}

} // namespace cliffhop
