#include "autopilot/Autopilot.h"

#include "autopilot/FlightPlan.h"
#include "race/bike/KvMotorCarObj.h"
#include "race/play/KvPlayLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace cliffhop {
namespace {

// Pixels and seconds.
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kBraking = 520;       // The deceleration that he plans with.
constexpr float kStopShortOf = 170;   // From the middle of the bike to what it stops for.
constexpr float kStanding = 25;       // Slower than this is no movement.
constexpr float kSpeedSlack = 90;     // So far over a limit he coasts, and further over it he brakes.
constexpr float kRunUp = 1400;        // Before a pit, for which he gives up his pace.
constexpr float kShortestJump = 0.2f; // Anything less is a bump.

// Radians off the slope, a moment from now.
constexpr float kForesight = 0.22f; // Seconds: that moment.
constexpr float kLeanAt = 0.22f;
constexpr float kEaseOffAt = 0.75f;

constexpr float kRollingSpin = -6; // Of the rear wheel; any slower, and speed-down reverses.

/// On level ground, where the motor's limit, which grows with the speed, meets the wheel's turning.
float topSpeedOf(const KvMotorCarObj& bike) {
    const float radius = bike.getMotorModel().wheelRadius;
    return 25 * radius / std::max(1 - bike.values().topSpeedGain * toMetres(radius) / 25, 0.3f);
}

/// Whether a jump long enough for a flip begins in a moment.
bool isAboutToFly(const Lookout& lookout, Motion motion) {
    constexpr float kMoment = 0.25f;
    constexpr float kShortestFlip = 1.05f;
    motion.position += motion.velocity * kMoment + Vec2{0, motion.clearance};
    return lookout.landingOf(motion).time > kShortestFlip && lookout.slopeBelow(motion.position);
}

} // namespace

std::string Advice::describe() const {
    const auto what = [&]() -> std::string {
        switch (kind) {
        case Kind::Careful: return "stop for what is in the way";
        case Kind::SpeedLimit: return fmt::format("at most {:.0f} px/s", value);
        case Kind::FlatOut: return "flat out";
        case Kind::Wait: return fmt::format("stop and wait {:.1f} s", value);
        case Kind::Pitch: return fmt::format("land with the nose {:+.0f} degrees up", value);
        case Kind::NoStunts: return "no flips and no nitro";
        }
        return {};
    };
    return fmt::format("x {:.0f} to {:.0f}: {}", fromX, toX, what());
}

struct Autopilot::Situation {
    const KvMotorCarObj& bike;
    Lookout lookout;
    Motion motion;
    std::optional<Landing> landing; ///< Only in a real jump.
    float tilt = 0;                 ///< How far the nose is about to be above the slope, when not in one.

    float x() const { return motion.position.x; }
};

Controls Autopilot::decide(const KvPlayLayer& layer) {
    const KvMotorCarObj* bike = layer.bike();
    if (!bike || !bike->isRiding() || layer.state() != KvPlayLayer::State::Racing)
        return {};
    if (style_.throttleOnly)
        return {.speed = layer.isFinished() ? SpeedButton::None : SpeedButton::Up};

    Situation now{*bike, Lookout(layer.world()), Motion::of(*bike)};
    if (!bike->isAirborne())
        takeOffAngle_ = now.motion.angle;
    else if (const Landing landing = now.lookout.landingOf(now.motion); landing.time > kShortestJump)
        now.landing = landing;
    if (!now.landing) {
        const Vec2 soon = now.motion.position + now.motion.velocity * (kForesight / 3);
        const float slope = now.lookout.slopeBelow(soon).value_or(0);
        now.tilt = wrapAngle(now.motion.angle - slope) + now.motion.spin * kForesight;
    }
    if (layer.isFinished())
        return {.lean = chooseLean(now)};

    const Controls controls{chooseSpeed(now), chooseLean(now), wantsNitro(now)};
    const bool rolling = bike->body(BikePart::RearWheel).GetAngularVelocity() < kRollingSpin;
    braking_ = controls.speed == SpeedButton::Down && (braking_ || rolling);
    nitrosFired_ += controls.nitro;
    return controls;
}

const Advice* Autopilot::adviceAt(float x, Advice::Kind kind) const {
    const auto found = std::find_if(style_.advice.rbegin(), style_.advice.rend(), [&](const Advice& advice) {
        return advice.kind == kind && advice.fromX <= x && x <= advice.toX;
    });
    return found == style_.advice.rend() ? nullptr : &*found;
}

LeanButton Autopilot::chooseLean(const Situation& now) const {
    const Flips flips = adviceAt(now.x(), Advice::Kind::NoStunts) ? Flips::None : style_.flips;
    if (!now.landing) {
        // A flip begins before the lip, as shifting his weight takes time that the jump does not have.
        if (flips != Flips::None && std::abs(now.tilt) < kEaseOffAt && isAboutToFly(now.lookout, now.motion))
            return flips == Flips::Back ? LeanButton::Back : LeanButton::Forward;
        if (std::abs(now.tilt) < kLeanAt)
            return LeanButton::None;
        return now.tilt > 0 ? LeanButton::Forward : LeanButton::Back;
    }

    Flight flight{now.motion, now.bike.leanPhase(), *now.landing, takeOffAngle_};
    if (const Advice* pitch = adviceAt(now.x(), Advice::Kind::Pitch))
        flight.landing.slope += toRadians(pitch->value);
    if (flips != Flips::None) {
        flight.flipDirection = flips == Flips::Back ? 1 : -1;
        flight.mostFlips = style_.mostFlipsPerJump;
    }
    return planLean(flight, now.bike.values());
}

SpeedButton Autopilot::chooseSpeed(const Situation& now) {
    const float speed = now.motion.velocity.x;
    const float limit = isWaiting(now) ? 0 : speedLimit(now);
    if (now.landing)
        return speed <= limit ? SpeedButton::Up : SpeedButton::None;

    if (const auto obstacle = obstacleToStopAt(now)) {
        const float room = obstacle->position.x - kStopShortOf - now.x();
        const float carried = obstacle->deck ? toPixels(obstacle->deck->GetLinearVelocity()).x : 0;
        const float wanted = room > kStanding ? std::sqrt(2 * kBraking * room) - kSpeedSlack : 0;
        return holdSpeed(now, speed - carried, std::min(limit, wanted));
    }
    return holdSpeed(now, std::copysign(now.motion.velocity.length(), speed), limit);
}

SpeedButton Autopilot::holdSpeed(const Situation& now, float speed, float wanted) const {
    const float slack = wanted > 0 ? kSpeedSlack : kStanding;
    const bool tipping = now.tilt < -kEaseOffAt;
    if (speed > wanted + slack || (wanted == 0 && braking_))
        return tipping ? SpeedButton::None : SpeedButton::Down;
    if (speed > wanted - kStanding || now.tilt > kEaseOffAt)
        return SpeedButton::None;
    return SpeedButton::Up;
}

std::optional<Obstacle> Autopilot::obstacleToStopAt(const Situation& now) const {
    const float speed = std::max(now.motion.velocity.x, 0.0f);
    const float sight = speed * speed / (2 * kBraking) + 3 * kStopShortOf;
    const bool careful = style_.careful || adviceAt(now.x(), Advice::Kind::Careful);
    if (!careful && !now.lookout.seesDeck(now.motion.position, sight))
        return std::nullopt;

    const auto obstacle = now.lookout.firstObstacle(now.motion.position, sight);
    if (!obstacle || obstacle->deck)
        return obstacle;
    // A pit that nothing will close has to be jumped.
    const bool willClear = obstacle->kind == Obstacle::Kind::Wall || now.lookout.seesMachineAt(obstacle->position);
    return careful && willClear ? obstacle : std::nullopt;
}

float Autopilot::speedLimit(const Situation& now) const {
    if (const Advice* limit = adviceAt(now.x(), Advice::Kind::SpeedLimit))
        return limit->value;
    if (style_.pace >= 1 || adviceAt(now.x(), Advice::Kind::FlatOut))
        return kNoLimit;
    const auto ahead = now.lookout.firstObstacle(now.motion.position, kRunUp);
    if (ahead && ahead->kind == Obstacle::Kind::Pit && !now.lookout.seesMachineAt(ahead->position))
        return kNoLimit;
    return style_.pace * topSpeedOf(now.bike);
}

bool Autopilot::isWaiting(const Situation& now) {
    const Advice* wait = adviceAt(now.x(), Advice::Kind::Wait);
    if (!wait) {
        waited_ = 0;
        return false;
    }
    if (now.motion.velocity.length() < 2 * kStanding || waited_ > 0)
        waited_ += kPollInterval;
    return waited_ <= wait->value;
}

bool Autopilot::wantsNitro(const Situation& now) const {
    return nitrosFired_ < style_.nitros && !now.bike.getIsBoosting() && !now.bike.isAirborne() &&
           std::abs(now.tilt) < kLeanAt && now.motion.velocity.x > topSpeedOf(now.bike) / 2 &&
           !adviceAt(now.x(), Advice::Kind::NoStunts);
}

} // namespace cliffhop
