// The lucky wheel without its pictures: its prizes, the draw, and the spin that stops on what was drawn.
//
// Angles on the wheel are degrees anticlockwise from its x axis; its rotation is clockwise. Light i stands at
// 90 + 15 i degrees, so a rotation of 15 i brings it under the pointer.
#pragma once

#include "kit/base/Namespace.h"

#include <array>
#include <optional>
#include <string_view>

namespace cliffhop {

inline constexpr int kWheelLights = 24;
inline constexpr float kDegreesPerLight = 15;
/// A draw is a number from 0 to this, both included.
inline constexpr int kHighestDraw = 10000;

/// One of the wheel's five slots.
struct KvLuckyWheelProp {
    float angle = 0;
    short firstLight = 0;
    short lastLight = 0;
    int code = 0;
    int count = 0;
    float chance = 0; ///< Percent.

    bool hasPrize() const { return count > 0; }
};

using WheelSlots = std::array<KvLuckyWheelProp, 5>;

/// Reads five "code,count,percent" joined by ";". A part that is missing or no prize leaves its slot empty, and
/// further parts are ignored.
WheelSlots parseWheelPrizes(std::string_view text);

/// The slot that a draw wins. What the chances leave over goes to slot 1 or, if that is empty, to the first that is
/// not. None when the wheel has no prize at all.
std::optional<std::size_t> slotForDraw(const WheelSlots& slots, int draw);
/// The same for a random draw.
std::optional<std::size_t> drawSlot(const WheelSlots& slots);
/// One of the slot's lights, at random.
int drawLight(const KvLuckyWheelProp& slot);

/// One spin, frame by frame: up to speed, on at that speed, and two turns of slowing down.
class WheelSpin {
public:
    /// From the wheel's present rotation until `light` is under the pointer.
    WheelSpin(float rotation, int light);

    void step();
    bool isOver() const { return phase_ == Phase::Stopped; }
    float rotation() const { return phaseStart_ + distance_; }
    /// 0 at rest, 1 at top speed.
    float pace() const;

private:
    enum class Phase { Accelerating = 1, Cruising = 2, Slowing = 3, Stopped = 5 };

    void finishPhase(float length, Phase next);

    Phase phase_ = Phase::Accelerating;
    float phaseStart_; // The rotation at which the phase began.
    float runUp_;
    float cruise_;
    float distance_ = 0; // Within the phase.
    float speed_ = 0;    // Degrees a frame.
};

} // namespace cliffhop
