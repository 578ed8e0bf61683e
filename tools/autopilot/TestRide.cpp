#include "autopilot/TestRide.h"

#include "race/bike/KvMotorCarObj.h"
#include "race/track/KvGameMap.h"
#include "race/track/PRFilledPolygon.h"

#include <algorithm>

namespace cliffhop {
namespace {

using Crash = KvPlayLayer::Crash;

constexpr float kNotableAirTime = 0.5f;
constexpr float kStuckAfter = 12; // Seconds without getting any further.
constexpr float kProgress = 20;
constexpr int kFramesToPlayOut = 3 * kFramesPerSecond;

bool isTrackPicture(const Node& node) {
    return node.depth() < 99 || node.depth() >= 300;
}

Rect boxOnTrack(const Node& node) {
    const auto* polygon = dynamic_cast<const PRFilledPolygon*>(&node);
    return polygon ? polygon->bounds() : node.boundingBox();
}

class WatchedRace : public BareRace {
public:
    using BareRace::BareRace;

    void startWatching() {
        open();
        // Started after the layer's own timer of one second, so it runs right behind the streaming.
        scene().every("pop-ins", 1, [this](float) { lookForPopIns(); });
        start();
        report.finishX = layer().track().finishPoint().position.x;
    }

    /// After each frame, until it returns false.
    bool takeNotes() {
        const KvMotorCarObj* bike = layer().bike();
        if (!bike)
            return false;
        report.finished = layer().isFinished();
        report.crash = layer().crash();
        report.time = layer().raceTime();
        report.end = bike->position(BikePart::Chassis);
        report.endSpeed = toPixels(bike->body(BikePart::Chassis).GetLinearVelocity()).length();
        report.topSpeed = std::max(report.topSpeed, report.endSpeed);
        noteJump(*bike);
        report.flips = bike->totalFlips();

        if (report.end.x > furthest_ + kProgress) {
            furthest_ = report.end.x;
            furthestAt_ = report.time;
        }
        return !report.finished && !layer().isCrashed() && report.time - furthestAt_ < kStuckAfter;
    }

    void onPlayerStartNOBoost(NitroSource /*source*/) override { ++report.nitros; }

    RideReport report;

private:
    void noteJump(const KvMotorCarObj& bike) {
        if (bike.isAirborne() && !jump_)
            jump_ = {.from = report.end, .speed = report.endSpeed};
        if (!jump_ || (bike.isAirborne() && !layer().isCrashed()))
            return;
        jump_->to = report.end;
        jump_->airTime = bike.airTime();
        jump_->flips = {bike.totalFlips().front - report.flips.front, bike.totalFlips().back - report.flips.back};
        if (jump_->airTime >= kNotableAirTime)
            report.jumps.push_back(*jump_);
        jump_.reset();
    }

    void lookForPopIns() {
        constexpr int kSeenTag = 1;
        const bool racing = layer().state() == KvPlayLayer::State::Racing;
        for (const Ref<Node>& node : layer().children()) {
            if (!isTrackPicture(*node) || node->tag() == kSeenTag)
                continue;
            node->setTag(kSeenTag);
            const Rect box = boxOnTrack(*node);
            if (racing && layer().toWorldTransform().apply(box).intersects(Rect::of(windowSize())))
                report.popIns.push_back({std::string(node->caption()), box, report.end.x});
        }
    }

    std::optional<RideReport::Jump> jump_;
    float furthest_ = 0;
    float furthestAt_ = 0;
};

/// Adds the advice that gets furthest past the failure; false when none gets further at all.
bool improve(SolvedRide& ride, const RaceSetup& setup) {
    constexpr float kWellPast = 900;
    constexpr float kFurther = 60;
    const RidingStyle before = ride.style;
    const float failedAt = ride.report.end.x;

    for (const Advice& advice : alternativesAt(failedAt, before)) {
        RidingStyle style = before;
        style.advice.push_back(advice);
        RideReport report = testRide(setup, style);
        ++ride.runs;
        if (report.finished || report.end.x > ride.report.end.x + kFurther) {
            ride.style = std::move(style);
            ride.report = std::move(report);
        }
        if (ride.report.finished || ride.report.end.x > failedAt + kWellPast)
            break;
    }
    return ride.style.advice.size() > before.advice.size();
}

} // namespace

std::string_view RideReport::outcome() const {
    switch (crash) {
    case Crash::None: return finished ? "finished" : "stuck";
    case Crash::HeadHit: return "hit his head";
    case Crash::ChassisHit: return "exploded on the chassis";
    case Crash::Hazard: return "touched a hazard";
    case Crash::Fell: return "fell off the track";
    case Crash::OutOfTime: return "ran out of time";
    }
    return {};
}

RideReport testRide(const RaceSetup& setup, const RidingStyle& style, const RideOptions& options) {
    WatchedRace race(setup);
    race.rider = [pilot = Autopilot(style)](const KvPlayLayer& layer) mutable { return pilot.decide(layer); };
    race.startWatching();

    const auto runFrame = [&] {
        race.runFrame();
        if (options.afterFrame)
            options.afterFrame(race);
    };
    while (race.takeNotes())
        runFrame();
    const RideReport report = race.report;
    for (int left = options.playOut ? kFramesToPlayOut : 0; left > 0; --left) {
        if (race.layer().state() == KvPlayLayer::State::Racing)
            runFrame();
    }
    return report;
}

std::vector<Advice> alternativesAt(float x, const RidingStyle& style) {
    using enum Advice::Kind;
    std::vector<Advice> ways;
    if (style.flips != Flips::None || style.nitros > 0)
        ways.push_back({NoStunts, x - (style.nitros > 0 ? 9000 : 2500), x + 300});
    if (style.pace < 1)
        ways.push_back({FlatOut, x - 3000, x + 500});
    if (!style.careful)
        ways.push_back({Careful, x - 2200, x + 400});
    for (const float degrees : {20.0f, -20.0f})
        ways.push_back({Pitch, x - 1800, x + 300, degrees});
    for (const float speed : {1000.0f, 850.0f, 700.0f, 550.0f, 400.0f}) {
        ways.push_back({SpeedLimit, x - 1800, x + 300, speed});
        ways.push_back({SpeedLimit, x - 3200, x - 1100, speed});
        ways.push_back({SpeedLimit, x - 3200, x + 300, speed});
    }
    for (const float seconds : {0.1f, 0.6f, 1.1f, 1.6f, 2.2f, 3.0f}) {
        ways.push_back({Wait, x - 1300, x, seconds});
        ways.push_back({Wait, x - 1900, x, seconds});
    }
    return ways;
}

SolvedRide solveRide(const RaceSetup& setup, const RidingStyle& style) {
    constexpr int kMostRuns = 300;
    const RideReport first = testRide(setup, style);
    SolvedRide ride{style, first, first, 1};
    while (!style.throttleOnly && !ride.report.finished && ride.runs < kMostRuns && improve(ride, setup)) {
    }
    return ride;
}

} // namespace cliffhop
