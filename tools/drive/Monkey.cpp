/*
 * Plays by drawing weighted random actions from the driver's generator until the game time is used
 * up. playAtRandom keeps watch over the scene and the time spent on it, launches the game again
 * when it has ended, and leaves the single actions to Monkey. When a scene has lasted too long,
 * Monkey switches from random play to a steady attempt to leave, and the run fails if that does
 * not work. The same seed gives the same run only while the order of the random draws stays as it
 * is.
 */
#include "drive/Monkey.h"

#include "drive/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"

#include <fmt/core.h>

namespace cliffhop {
namespace {

constexpr Key kRidingKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::A, Key::S, Key::D};
// Besides plain text, a text field gets a lone blank, format directives, markup characters,
// Chinese and Japanese words and a line break.
constexpr const char* kTexts[] = {"a", "Rider", "7", " ", "%s%n", "<&\">", "赛车", "バイク", "\n"};
constexpr int kLongestPauseFrames = 24;
/// Longer than any race, which ends by itself within five minutes. Its replays stay on the same scene, so a long stay
/// is only a reason to try to leave on purpose.
constexpr double kStaySeconds = 6 * 60;
constexpr double kEscapeSeconds = 60;
constexpr double kEscapeStepSeconds = 1;

// The caption sits on a child of the button, so it is the parent that tells. A node without a
// parent is no button face.
bool isButtonFace(const Sighting& sighting) {
    const Node* parent = sighting.node->parent();
    return dynamic_cast<const MenuItem*>(parent) || dynamic_cast<const Button*>(parent);
}

class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver) {}

    // One roll from 0 to 99 picks the action. While a text field listens, 0 to 29 types and 30 to
    // 49 taps a button; otherwise 0 to 49 all tap buttons. Then come 18 % taps anywhere, 10 %
    // drags, 18 % keys and 4 % Backspace or Back.
    void act() {
        const int roll = below(100);
        if (input().textSink() && roll < 30)
            input().postText(anyOf(kTexts));
        else if (roll < 50)
            driver_.tap(anyButton());
        else if (roll < 68)
            driver_.tap(anyPoint());
        else if (roll < 78)
            dragAnywhere();
        else if (roll < 96)
            pushOrReleaseKey();
        else
            driver_.pressKey(input().textSink() ? Key::Backspace : Key::Back);
        driver_.runFrames(1 + below(kLongestPauseFrames));
    }

    /// Back, then a button, and so on, until the scene changes or the time is up.
    bool tryToLeave(const Scene* stuck) {
        const std::int64_t endMs = driver_.host().wallClockMs() + std::llround(kEscapeSeconds * 1000);
        for (int step = 0; driver_.host().wallClockMs() < endMs; ++step) {
            if (!driver_.isRunning() || director().runningScene() != stuck)
                return true;
            // Random play may have left riding keys down, and they would stay held throughout the
            // attempt.
            letGo();
            if (step % 2 == 0)
                driver_.pressKey(Key::Back);
            else
                driver_.tap(anyButton());
            driver_.runFrames(framesIn(kEscapeStepSeconds));
        }
        // The last step may have changed the scene just as the time ran out.
        return !driver_.isRunning() || director().runningScene() != stuck;
    }

    // Releases all riding keys, held or not, as nothing records which are down. The frame lets the
    // game take notice.
    void letGo() {
        for (const Key key : kRidingKeys)
            input().postKey(key, false);
        driver_.runFrames(1);
    }

private:
    // The standard distributions differ between libraries, and a seed must mean the same run everywhere.
    int below(std::size_t limit) { return static_cast<int>(driver_.random()() % limit); }

    template <class Choices>
    std::ranges::range_value_t<Choices> anyOf(const Choices& choices) {
        return choices[below(std::size(choices))];
    }

    Vec2 anyPoint() {
        const Size window = windowSize();
        // Values in braces are evaluated from left to right, so x is drawn before y with every
        // compiler.
        return {static_cast<float>(below(static_cast<std::size_t>(window.width))),
                static_cast<float>(below(static_cast<std::size_t>(window.height)))};
    }

    /// Blind taps alone would seldom get far.
    Vec2 anyButton() {
        std::vector<Sighting> buttons = everythingOnScreen();
        std::erase_if(buttons, [](const Sighting& one) { return !isButtonFace(one) || !one.isUncovered(); });
        // With no uncovered button in sight it falls back to a tap anywhere.
        return buttons.empty() ? anyPoint() : anyOf(buttons).point;
    }

    void dragAnywhere() {
        // Two statements, because the order in which function arguments are evaluated is not
        // fixed, and swapped draws would change the run of a seed.
        const Vec2 from = anyPoint();
        const Vec2 to = anyPoint();
        // Between 0.05 and 0.4 s.
        driver_.drag(from, to, 0.05 * (1 + below(8)));
    }

    // A key pushed here stays down over later actions until a draw releases it or letGo does, so
    // several can be held at once.
    void pushOrReleaseKey() {
        const Key key = anyOf(kRidingKeys);
        driver_.setKey(key, below(2) == 0);
    }

    Driver& driver_;
};

} // namespace

// Adds to `report` rather than filling it anew. The time is checked between actions only, so a run
// can last a little longer than asked.
Failure playAtRandom(Driver& driver, double seconds, MonkeyReport& report) {
    ScriptedHost& host = driver.host();
    const std::int64_t startMs = host.wallClockMs();
    const std::int64_t endMs = startMs + std::llround(seconds * 1000);
    Monkey monkey(driver);
    const Scene* scene = nullptr;
    std::int64_t arrivedMs = startMs;
    Failure failure;
    while (!failure && host.wallClockMs() < endMs) {
        if (!driver.isRunning()) {
            ++report.launches;
            if ((failure = driver.relaunch()))
                break;
            // Forgetting the scene makes the first one of the new launch count, even at the old
            // address.
            scene = nullptr;
            arrivedMs = host.wallClockMs();
        }
        // A scene that is freed and another made in its place may share an address; then a stay looks longer.
        if (director().runningScene() != scene) {
            scene = director().runningScene();
            arrivedMs = host.wallClockMs();
            ++report.scenes;
        }
        const double stay = static_cast<double>(host.wallClockMs() - arrivedMs) / 1000;
        report.longestStay = std::max(report.longestStay, stay);
        // After a successful escape the next round sees the new scene, or the ended game, and
        // starts the stay afresh.
        if (stay > kStaySeconds && !monkey.tryToLeave(scene))
            failure = fmt::format("stuck on one scene for {:.0f} s, in spite of the back key and its buttons:\n{}",
                                  static_cast<double>(host.wallClockMs() - arrivedMs) / 1000, describeScreen());
        else
            monkey.act();
    }
    // Otherwise keys would still be held for whatever the driver does next.
    if (driver.isRunning())
        monkey.letGo();
    report.seconds += static_cast<double>(host.wallClockMs() - startMs) / 1000;
    return failure;
}

} // namespace cliffhop
