/*
 * Places the lights in a circle and switches each between two frames, by mode. update() counts the
 * time and calls updateLedState() once a period has passed; setMode() calls it too, so a new mode
 * shows without waiting. A light's index in lights_ is its number on the wheel, which isLit()
 * relies on.
 */
#include "race/results/WheelLights.h"

#include "core/base/MyMath.h"

namespace cliffhop {
namespace {

constexpr float kRadius = 220;
constexpr int kRunningLights = 3;
constexpr std::string_view kOff = "lw_small_light_1.png";
constexpr std::string_view kOn = "lw_small_light_2.png";

} // namespace

WheelLights::WheelLights() {
    for (int i = 0; i < kWheelLights; ++i) {
        const float angle = 90 + kDegreesPerLight * static_cast<float>(i);
        lights_.push_back(add(sprite(kOff), MyMath::getVectorBySpeedAndAngle(kRadius, angle)));
    }
}

void WheelLights::blinkSlot(const KvLuckyWheelProp& slot) {
    // Stored first, because setMode() redraws at once and isLit() reads the slot's range.
    prize_ = slot;
    setMode(Mode::Prize);
}

void WheelLights::setMode(Mode mode) {
    mode_ = mode;
    updateLedState();
}

void WheelLights::update(float seconds, float pace) {
    timer_ += seconds;
    if (timer_ < period(pace))
        return;
    timer_ = 0;
    // Steps one light down; adding kWheelLights keeps the remainder from going negative, so 0 is
    // followed by 23.
    if (mode_ == Mode::Running)
        runner_ = (runner_ + kWheelLights - 1) % kWheelLights;
    updateLedState();
}

float WheelLights::period(float pace) const {
    // From 0.7 s at rest down to 0.1 s at full pace.
    if (mode_ == Mode::Blinking)
        return (1 - pace) * 0.6f + 0.1f;
    return mode_ == Mode::Running ? 0.2f : 0.3f;
}

bool WheelLights::isLit(int light) const {
    // Measures the distance from runner_ round the ring, so the group crosses the seam: with
    // runner_ at 23, lights 23, 0 and 1 are lit.
    if (mode_ == Mode::Running)
        return (light - runner_ + kWheelLights) % kWheelLights < kRunningLights;
    return on_ && (mode_ == Mode::Blinking || (light >= prize_.firstLight && light <= prize_.lastLight));
}

void WheelLights::updateLedState() {
    if (mode_ != Mode::Running)
        on_ = !on_;
    for (int i = 0; Sprite * light : lights_)
        light->setFrame(isLit(i++) ? kOn : kOff);
}

} // namespace cliffhop
