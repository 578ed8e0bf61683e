#include "autopilot/FlightPlan.h"

#include "race/physics/Units.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr float kCountedFlip = toRadians(358); // With a margin over what the game asks.

// What a landing costs, in squared radians of being off the slope.
constexpr float kCostOfSpin = 0.006f;
constexpr float kCostOfPress = 0.0006f;
constexpr float kWorthOfFlip = 0.45f;

/// The turning of a bike in the air, one poll at a time.
struct Turning {
    float angle;
    float spin;
    float phase;

    void press(float side, float leanRate, float spinPerPress) {
        phase = std::clamp(phase + side * leanRate * kPollInterval, -1.0f, 1.0f);
        if (std::abs(phase) > 0.05f) {
            const float effect = spin * phase > 0 ? std::abs(spin) / 5 + 1 : std::max(1 - std::abs(spin) / 10, 0.0f);
            spin -= spinPerPress * (phase + std::copysign(1.0f, phase)) / 2 * effect;
        }
        phase -= std::clamp(phase, -kPollInterval, kPollInterval);
        angle += spin * kPollInterval;
    }
};

float costOf(const Flight& flight, const Turning& turning, int presses) {
    const float angle = turning.angle + turning.spin * (flight.landing.time - presses * kPollInterval);
    const float miss = wrapAngle(angle - flight.landing.slope);
    const float turned = (angle - flight.takeOffAngle) * flight.flipDirection;
    const int flips = std::clamp(static_cast<int>(turned / kCountedFlip), 0, flight.mostFlips);
    // A flip's spin is forgiven, or the flip would never seem worth it.
    const float spinCost = kCostOfSpin * turning.spin * turning.spin / (flips > 0 ? 3 : 1);
    const float pressCost = kCostOfPress * presses / (flips > 0 ? 3 : 1);
    return miss * miss + spinCost + pressCost - kWorthOfFlip * flips;
}

} // namespace

LeanButton planLean(const Flight& flight, const DrivingValues& bike) {
    const int polls = static_cast<int>(flight.landing.time / kPollInterval);
    const float spinPerPress = bike.leanForce * kPhysicsStep / flight.motion.inertia; // A torque lasts one step.
    const Turning now{flight.motion.angle, flight.motion.spin, flight.leanPhase};

    LeanButton best = LeanButton::None;
    float lowest = costOf(flight, now, 0);
    for (const LeanButton button : {LeanButton::Back, LeanButton::Forward}) {
        const auto side = static_cast<float>(button);
        Turning held = now;
        for (int first = 1; first <= polls; ++first) {
            held.press(side, bike.leanRate, spinPerPress);
            Turning countered = held;
            for (int presses = first; presses <= polls; ++presses) {
                if (const float cost = costOf(flight, countered, presses); cost < lowest) {
                    lowest = cost;
                    best = button;
                }
                countered.press(-side, bike.leanRate, spinPerPress);
            }
        }
    }
    return best;
}

} // namespace cliffhop
