// Turns real time into whole steps of 1/60 s, whatever the display's rate.
#pragma once

#include <chrono>
#include <cstdint>

namespace cliffhop {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// A machine that falls further behind than this slows the game down rather than jumping ahead.
    static constexpr int kMaxCatchUp = 5;

    /// The first step is due at `now`.
    explicit FramePacer(Clock::time_point now) : origin_(now) {}

    /// How many steps to take now; they count as taken.
    int takeSteps(Clock::time_point now);
    Clock::time_point nextStep() const;

private:
    using Steps = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

    Clock::time_point origin_;
    Steps taken_{0};
};

} // namespace cliffhop
