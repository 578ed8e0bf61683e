/*
 * Turns the prize text into slots, draws one of them and moves the wheel to a light. A caller
 * parses with parseWheelPrizes(), picks with drawSlot() and drawLight(), and gives the light to a
 * WheelSpin, whose step() is then called once a frame until isOver(). Speeds are degrees a frame,
 * so the spin's length in time follows the frame rate.
 */
#include "race/results/WheelRules.h"

#include "core/app/GameApp.h"
#include "core/base/ListText.h"

#include <algorithm>
#include <cmath>

namespace cliffhop {
namespace {

constexpr float kHalfLight = kDegreesPerLight / 2;
// Slot 1's angle, 142.5, is the middle between its first light at 105 and its last at 180 degrees.
constexpr WheelSlots kEmptySlots{{
    {.angle = 90, .firstLight = 0, .lastLight = 0},
    {.angle = 135 + kHalfLight, .firstLight = 1, .lastLight = 6},
    {.angle = 225 + kHalfLight, .firstLight = 7, .lastLight = 12},
    {.angle = 315 + kHalfLight, .firstLight = 13, .lastLight = 18},
    {.angle = 405 - kHalfLight, .firstLight = 19, .lastLight = 24},
}};
constexpr std::size_t kLeftoverSlot = 1;
constexpr std::size_t kShortestPrize = 4;

constexpr float kTurn = 360;
constexpr float kTopSpeed = 20;
constexpr float kCrawl = 1;
constexpr float kRunOut = 2 * kTurn;

/// The change of speed a frame that leads between rest and top speed over that many degrees.
constexpr float accelerationOver(float degrees) {
    // From v² = 2ad: over 720 degrees the speed changes by 400 / 1440, about 0.28 a frame.
    return kTopSpeed * kTopSpeed / (2 * degrees);
}

float withinOneTurn(float degrees) {
    // fmod keeps the sign, so -30 gives -30 and needs another turn to become 330.
    const float rest = std::fmod(degrees, kTurn);
    return rest < 0 ? rest + kTurn : rest;
}

} // namespace

WheelSlots parseWheelPrizes(std::string_view text) {
    WheelSlots slots = kEmptySlots;
    const auto parts = splitText(text, ';');
    for (std::size_t i = 0; i < std::min(parts.size(), slots.size()); ++i) {
        const Fields fields(parts[i]);
        // Skipping a part keeps its place: the prizes after it still go to the slots of their own
        // number.
        if (parts[i].size() < kShortestPrize || fields.integer(1) < 1)
            continue;
        slots[i].code = fields.integer(0);
        slots[i].count = fields.integer(1);
        slots[i].chance = std::max(0.0f, fields.number(2));
    }
    return slots;
}

std::optional<std::size_t> slotForDraw(const WheelSlots& slots, int draw) {
    float upperBound = 0;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Chances add up as hundredths of a percent: with 10 and 20, draws 0 to 999 win slot 0 and
        // 1000 to 2999 slot 1. A slot with chance 0 adds no range. Even when the chances total
        // 100, a draw of 10000 lies past the last bound and goes on to the leftover rule.
        upperBound += slots[i].chance * 100;
        if (static_cast<float>(draw) < upperBound)
            return i;
    }
    if (slots[kLeftoverSlot].hasPrize())
        return kLeftoverSlot;
    const auto* first = std::ranges::find_if(slots, &KvLuckyWheelProp::hasPrize);
    return first == slots.end() ? std::nullopt : std::optional<std::size_t>(first - slots.begin());
}

std::optional<std::size_t> drawSlot(const WheelSlots& slots) {
    return slotForDraw(slots, GameApp::getRandomInt(0, kHighestDraw));
}

int drawLight(const KvLuckyWheelProp& slot) {
    // The last slot's range ends at 24, while the lights are numbered 0 to 23; a 24 becomes 23.
    return std::min(GameApp::getRandomInt(slot.firstLight, slot.lastLight), kWheelLights - 1);
}

// The run-up ends on a full turn, with light 0 under the pointer, and slowing down takes two whole
// turns, so the cruise alone decides the light. From rotation 30 to light 4: 30 + 330 + 420 + 720
// = 1500, which is four turns and 60 degrees. runUp_ reads phaseStart_, so phaseStart_ must stay
// declared before it.
WheelSpin::WheelSpin(float rotation, int light)
    : phaseStart_(withinOneTurn(rotation)),
      runUp_(kTurn - phaseStart_),
      cruise_(kDegreesPerLight * static_cast<float>(light) + kTurn) {}

void WheelSpin::step() {
    switch (phase_) {
    case Phase::Accelerating:
        if (distance_ >= runUp_) {
            // The added steps needn't land on the top speed exactly, and the slowing down is
            // calculated from it.
            speed_ = kTopSpeed;
            return finishPhase(runUp_, Phase::Cruising);
        }
        speed_ += accelerationOver(runUp_);
        distance_ += speed_;
        break;
    case Phase::Cruising:
        if (distance_ >= cruise_)
            return finishPhase(cruise_, Phase::Slowing);
        distance_ += speed_;
        break;
    case Phase::Slowing:
        // Taken frame by frame, the slowing covers only about 710 of its 720 degrees before the
        // speed runs out. The crawl carries the wheel over the rest; without it the phase wouldn't
        // end.
        speed_ = speed_ < kCrawl ? kCrawl : speed_ - accelerationOver(kRunOut);
        distance_ += speed_;
        if (distance_ >= kRunOut)
            finishPhase(kRunOut, Phase::Stopped);
        break;
    case Phase::Stopped: break;
    }
}

float WheelSpin::pace() const {
    return speed_ / kTopSpeed;
}

// A frame's step overshoots; going by the exact lengths is what makes the wheel stop on its light.
void WheelSpin::finishPhase(float length, Phase next) {
    phaseStart_ += length;
    distance_ = 0;
    phase_ = next;
}

} // namespace cliffhop
