/*
 * Steers one attempt at a race by turning the autopilot's decisions into key presses, every second
 * frame. rideRace waits for the start, polls until the race stops, is paused or takes too long,
 * then lets go of the keys and judges the result by what the manner aims at. The "learning" manner
 * also stores a lesson in the driver, so that each ride builds on the falls of earlier ones.
 */
#include "drive/Ride.h"

#include "autopilot/Autopilot.h"
#include "autopilot/TestRide.h"
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "race/bike/KvMotorCarObj.h"
#include "race/play/KvPlayLayer.h"
#include "race/scene/KvPlayScene.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace cliffhop {
namespace {

constexpr double kStartSeconds = 20;
/// The play layer ends every race after five minutes.
constexpr int kMostPolls = 310 * 30;
// At 60 frames a second, 9300 polls of 2 frames make 310 s, ten seconds more than the longest
// race.
constexpr int kFramesPerPoll = 2;

// Which end counts as success. With Either, both a finish and a fall do.
enum class Aim { Finish, Crash, Either };

struct Manner {
    std::string_view name;
    Aim aim;
    RidingStyle style;
};

const Manner kManners[] = {
    {"well", Aim::Finish, {}},
    {"slowly", Aim::Finish, {.pace = 0.5f}},
    {"flips", Aim::Finish, {.flips = Flips::Back}},
    {"learning", Aim::Either, {}},
    {"badly", Aim::Either, {.throttleOnly = true}},
    {"crash", Aim::Crash, {}},
};

// Looks at direct children only and returns the first of that type, or null.
template <class T>
T* childOfType(const Node& parent) {
    for (const Ref<Node>& child : parent.children()) {
        if (auto* found = dynamic_cast<T*>(child.get()))
            return found;
    }
    return nullptr;
}

// Once this holds, the race and its play layer both exist, which rideRace relies on when it takes
// hold of the layer.
bool isRacing() {
    const KvPlayScene* race = raceOnScreen();
    return race && race->playLayer() && race->state() == KvPlayScene::State::Racing;
}

bool isTalking() {
    const KvPlayScene* race = raceOnScreen();
    const KvCommonDlgs* dialog = race ? childOfType<KvCommonDlgs>(*race) : nullptr;
    return dialog && dialog->isOpen() &&
           (dialog->curDlgType == DlgType::GuidePicture || dialog->curDlgType == DlgType::Talk);
}

/// Opening the throttle while rolling backwards loops the motorbike. One that will not loop runs out of time instead.
Controls recklessAt(float raceTime) {
    constexpr float kGiveUpAt = 30;
    if (raceTime > kGiveUpAt)
        return {};
    // Leans back all the time, in rounds of 5 s: 2 s of brake, then 3 s of throttle. At 7.5 s the
    // round stands at 2.5 s, so the throttle is open.
    return {.speed = std::fmod(raceTime, 5.0f) < 2 ? SpeedButton::Down : SpeedButton::Up, .lean = LeanButton::Back};
}

// Map, stage, motorbike and rider all count: a change of any of them starts a lesson of its own.
std::string lessonKey() {
    return fmt::format("{}-{} bike {} rider {}", app().getCurMapID(), app().getCurStageID(), states().getCurSeledCar(),
                       states().getCurSeledRider());
}

/// The style for the next attempt: what has worked so far, and one more way through where it last fell.
RidingStyle nextLesson(const RideLesson& lesson) {
    RidingStyle style = lesson.style;
    if (lesson.trying)
        style.advice.push_back(*lesson.trying);
    return style;
}

/// Learns from an attempt that ended at `x` without finishing: keeps the advice that got further, and picks the next
/// way to try.
void learnFrom(RideLesson& lesson, float x) {
    constexpr float kFurther = 60;
    // A fall counts as further only beyond 60 units. With the furthest at 500, a fall at 550 is
    // the same place, so the advice just tried is dropped; one at 580 keeps that advice and asks
    // for ways through at 580. The first attempt always takes the second branch, since `furthest`
    // starts below 0.
    if (lesson.furthest >= 0 && x <= lesson.furthest + kFurther) {
        if (lesson.untried.empty())
            lesson.untried = alternativesAt(lesson.furthest, lesson.style); // Around again, as a player would.
    } else {
        if (lesson.trying)
            lesson.style.advice.push_back(*lesson.trying);
        lesson.furthest = x;
        lesson.untried = alternativesAt(x, lesson.style);
    }
    // If no alternative is left, `trying` stays empty and the next ride repeats the style learnt
    // so far.
    lesson.trying.reset();
    if (!lesson.untried.empty()) {
        lesson.trying = lesson.untried.front();
        lesson.untried.erase(lesson.untried.begin());
    }
}

} // namespace

bool awaitRaceStart(Driver& driver) {
    // Each picture or talk that is tapped away starts a new wait of up to 20 s. When a wait runs
    // out, or the game ends, the loop stops without a tap.
    while (driver.runUntil([] { return isRacing() || isTalking(); }, kStartSeconds) && isTalking())
        driver.tap(windowSize().center());
    return isRacing();
}

void holdControls(const Controls& controls) {
    // Letting go comes first: a pad releases all its buttons when its finger lifts.
    const std::pair<Key, bool> keys[] = {{Key::D, controls.speed == SpeedButton::Up},
                                         {Key::A, controls.speed == SpeedButton::Down},
                                         {Key::Left, controls.lean == LeanButton::Back},
                                         {Key::Right, controls.lean == LeanButton::Forward},
                                         {Key::Up, controls.nitro}};
    // Only posts the keys; the caller has to run frames for them to take effect. Default controls
    // release all five.
    for (const bool down : {false, true}) {
        for (const auto& [key, held] : keys) {
            if (held == down)
                input().postKey(key, down);
        }
    }
}

KvPlayScene* raceOnScreen() {
    const Scene* scene = director().runningScene();
    return scene ? childOfType<KvPlayScene>(*scene) : nullptr;
}

Failure rideRace(Driver& driver, std::string_view mannerName) {
    const auto* manner = std::ranges::find(kManners, mannerName, &Manner::name);
    if (manner == std::end(kManners))
        return "a ride goes well, slowly, flips, learning, badly or crash";
    if (!awaitRaceStart(driver))
        return fmt::format("no race started within {} s", kStartSeconds);

    // The reference keeps the layer alive after the game has moved on, so its result and the
    // motorbike's place can still be read below.
    const Ref<KvPlayLayer> attempt(raceOnScreen()->playLayer());
    const bool learning = manner->name == "learning";
    RideLesson* lesson = learning ? &driver.rideLessons()[lessonKey()] : nullptr;
    Autopilot pilot(lesson ? nextLesson(*lesson) : manner->style);
    // A race that is over leaves the Racing state. A pause or the last poll ends the loop with the
    // race still on, which is reported below as held up.
    for (int poll = 0; poll < kMostPolls && isRacing() && !attempt->isPaused(); ++poll) {
        holdControls(manner->aim == Aim::Crash ? recklessAt(attempt->raceTime()) : pilot.decide(*attempt));
        driver.runFrames(kFramesPerPoll);
    }
    // Before any return, so that no key stays held after the ride.
    holdControls({});
    if (lesson && attempt->isFinished()) {
        // The finish proves the advice on trial, so it joins the style for good. `furthest` and
        // `untried` stay as they are.
        lesson->style = nextLesson(*lesson);
        lesson->trying.reset();
    } else if (lesson && attempt->bike()) {
        learnFrom(*lesson, attempt->bike()->position(BikePart::Chassis).x);
    }

    if (isRacing())
        return "the race is held up";
    if (manner->aim == Aim::Finish && !attempt->isFinished())
        return fmt::format("crashed at x {:.0f}", attempt->bike()->position(BikePart::Chassis).x);
    if (manner->aim == Aim::Crash && attempt->isFinished())
        return "reached the finish in spite of everything";
    return std::nullopt;
}

} // namespace cliffhop
