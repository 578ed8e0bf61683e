#include "race/play/RaceCamera.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr Vec2 kFocus{0.35f, 0.4f}; // Where the rider is held, in fractions of the window.
constexpr float kShrinkAtMaxZoom = 0.4f;
constexpr float kTrailDistance = 2000;
constexpr float kOutOfRangeMargin = 200;

/// Unlike std::clamp it takes limits that cross, as on a track smaller than the window.
float limited(float value, float lower, float upper) {
    return value < lower ? lower : std::min(value, upper);
}

} // namespace

void RaceCamera::setCameraZTo(float target, float rate) {
    zoomTarget_ = std::clamp(target, 0.0f, kMaxZoom);
    zoomRate_ = rate;
}

void RaceCamera::stepZoom(float dt) {
    // It stops on the target: stepping across it and back would make the picture tremble.
    zoom_ = std::clamp(zoomTarget_, zoom_ - dt * zoomRate_, zoom_ + dt * zoomRate_);
    updateCameraZ(1 - zoom_ / kMaxZoom * kShrinkAtMaxZoom);
}

void RaceCamera::updateCameraPos(Vec2 target) {
    speedX_ = target.x - target_.x;
    target_ = target;

    const auto [width, height] = window_;
    const float gain = 1 - scale_;
    const float x =
        limited(target.x - width * kFocus.x, width * gain + trailingLimit_, area_.right() - width - width * gain);
    const float y =
        limited(target.y - height * kFocus.y, area_.y + height * gain, area_.top() - height - height * gain);
    offset_ = Vec2{x, y} * scale_;
}

void RaceCamera::jumpTo(Vec2 target) {
    target_ = target;
    updateCameraPos(target);
}

void RaceCamera::trail(float riderX) {
    trailingLimit_ = std::max(trailingLimit_, riderX - kTrailDistance);
}

bool RaceCamera::isOutOfRange(float x) const {
    return x < trailingLimit_ + kOutOfRangeMargin;
}

} // namespace cliffhop
