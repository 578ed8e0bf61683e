// The player's buttons, as the race scene polls them.
#pragma once

namespace cliffhop {

/// Seconds between two polls.
inline constexpr float kPollInterval = 1.0f / 30;

enum class SpeedButton { None, Up, Down };
/// The values are the sign of the lean phase that each leads to.
enum class LeanButton { Back = -1, None = 0, Forward = 1 };

struct Controls {
    SpeedButton speed = SpeedButton::None;
    LeanButton lean = LeanButton::None;
    bool nitro = false;
};

} // namespace cliffhop
