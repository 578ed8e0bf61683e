#include "drive/Commands.h"

#include "drive/Monkey.h"
#include "drive/Ride.h"
#include "drive/Screen.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>

namespace cliffhop {
namespace {

using Arguments = std::span<const Word>;

constexpr double kUntilSeconds = 15;
constexpr double kAppearSeconds = 5;
constexpr double kSettleSeconds = 1.5;
constexpr int kStillFrames = 3;
constexpr double kDragSeconds = 0.3;

constexpr std::pair<std::string_view, Key> kKeys[] = {
    {"back", Key::Back},   {"escape", Key::Back}, {"backspace", Key::Backspace},
    {"enter", Key::Enter}, {"left", Key::Left},   {"right", Key::Right},
    {"up", Key::Up},       {"down", Key::Down},   {"a", Key::A},
    {"s", Key::S},         {"d", Key::D},
};

double numberAt(Arguments arguments, std::size_t index, double fallback = 0) {
    return index < arguments.size() ? arguments[index].number().value() : fallback;
}

Vec2 pointAt(Arguments arguments, std::size_t index) {
    return {static_cast<float>(numberAt(arguments, index)), static_cast<float>(numberAt(arguments, index + 1))};
}

Failure wait(Driver& driver, Arguments arguments) {
    driver.runFrames(framesIn(numberAt(arguments, 0)));
    return std::nullopt;
}

Failure until(Driver& driver, Arguments arguments) {
    const double seconds = numberAt(arguments, 1, kUntilSeconds);
    if (!driver.runUntil([&] { return !findOnScreen(arguments[0]).empty(); }, seconds))
        return fmt::format("not on screen after {} s", seconds);
    return std::nullopt;
}

Failure gone(Driver& driver, Arguments arguments) {
    const double seconds = numberAt(arguments, 1, kUntilSeconds);
    if (!driver.runUntil([&] { return findOnScreen(arguments[0]).empty(); }, seconds))
        return fmt::format("still on screen after {} s", seconds);
    return std::nullopt;
}

Failure tapPoint(Driver& driver, Arguments arguments) {
    driver.tap(pointAt(arguments, 0));
    return std::nullopt;
}

Failure tapName(Driver& driver, Arguments arguments) {
    const auto index = arguments.size() > 1 ? std::optional(static_cast<int>(numberAt(arguments, 1))) : std::nullopt;
    if (index && *index < 1)
        return "matches are counted from 1";

    std::optional<Sighting> target;
    const auto appeared = [&] { return (target = chooseOnScreen(arguments[0], index)).has_value(); };
    if (!driver.runUntil(appeared, kAppearSeconds))
        return fmt::format("not on screen after {} s", kAppearSeconds);

    Rect lastBox;
    int stillFrames = 0;
    const auto settled = [&] {
        const bool still = appeared() && std::exchange(lastBox, target->box) == target->box;
        stillFrames = still ? stillFrames + 1 : 0;
        return stillFrames >= kStillFrames && target->isUncovered();
    };
    // What pulses for ever, or stays covered, is tapped all the same.
    if (!driver.runUntil(settled, kSettleSeconds) && !target)
        return "it went away before it could be tapped";
    driver.tap(target->point);
    return std::nullopt;
}

Failure drag(Driver& driver, Arguments arguments) {
    driver.drag(pointAt(arguments, 0), pointAt(arguments, 2), numberAt(arguments, 4, kDragSeconds));
    return std::nullopt;
}

Failure key(Driver& driver, Arguments arguments) {
    const auto* named = std::ranges::find(kKeys, arguments[0].text, [](const auto& entry) { return entry.first; });
    if (named == std::end(kKeys))
        return "there is no such key";
    const std::string& motion = arguments[1].text;
    if (motion == "press")
        driver.pressKey(named->second);
    else if (motion == "down" || motion == "up")
        driver.setKey(named->second, motion == "down");
    else
        return "a key goes down, up or press";
    return std::nullopt;
}

Failure type(Driver& driver, Arguments arguments) {
    if (!input().textSink())
        return "no text field has the keyboard";
    std::string text = arguments[0].text;
    for (const Word& word : arguments.subspan(1))
        text += ' ' + word.text;
    input().postText(text);
    driver.runFrames(1);
    return std::nullopt;
}

Failure skip(Driver& driver, Arguments arguments) {
    driver.host().skipSeconds(numberAt(arguments, 0));
    return std::nullopt;
}

Failure shot(Driver& driver, Arguments arguments) {
    return driver.shot(arguments[0].text);
}

Failure dump(Driver&, Arguments) {
    fmt::print("{}\n", describeScreen());
    return std::nullopt;
}

Failure monkey(Driver& driver, Arguments arguments) {
    MonkeyReport report;
    const Failure failure = playAtRandom(driver, numberAt(arguments, 0), report);
    fmt::print("monkey: {:.0f} s, {} scenes, {} launches, at most {:.0f} s on one scene\n", report.seconds,
               report.scenes, report.launches, report.longestStay);
    return failure;
}

/// The resident memory, and the heap's bytes in use. A sanitizer's allocator is its own: there the heap counts nothing.
Failure memory(Driver&, Arguments) {
    long residentKb = 0;
    const std::optional<std::string> status = readFile("/proc/self/status");
    if (const std::size_t at = status ? status->find("VmRSS:") : std::string::npos; at != std::string::npos)
        residentKb = std::strtol(status->c_str() + at + 6, nullptr, 10);
    // Large blocks are mapped apart from the heap's arena, and the size that sends a block there moves as the game
    // runs: without them the figure would jump, and a list that grows would drop out of it.
    const struct mallinfo2 heap = mallinfo2();
    fmt::print("memory: resident {} kB, heap {} kB\n", residentKb, (heap.uordblks + heap.hblkhd) / 1024);
    return std::nullopt;
}

Failure ride(Driver& driver, Arguments arguments) {
    return rideRace(driver, arguments.empty() ? "well" : arguments[0].text);
}

struct Command {
    std::string_view name;
    /// A letter for each argument: 'n' a number, 'w' any word. Those after '|' may be left out; '*' takes the rest.
    std::string_view shape;
    Failure (*run)(Driver&, Arguments);
    std::string_view usage;
    std::string_view purpose;
};

// The first row whose name and shape fit is taken.
constexpr Command kCommands[] = {
    {"wait", "n", wait, "wait SECONDS", "let game time pass"},
    {"until", "w|n", until, "until NAME [SECONDS]", "wait for a picture or a text to be on screen"},
    {"gone", "w|n", gone, "gone NAME [SECONDS]", "wait for it to be off screen"},
    {"tap", "nn", tapPoint, "tap X Y", "tap a point, in design pixels from the lower left"},
    {"tap", "w|n", tapName, "tap NAME [N]", "tap a picture or a text, or the N-th of them"},
    {"drag", "nnnn|n", drag, "drag X1 Y1 X2 Y2 [SECONDS]", "drag a finger"},
    {"key", "ww", key, "key NAME down|up|press", "back, enter, backspace, left, right, up, down, a, s or d"},
    {"type", "w*", type, "type TEXT", "type into the text field"},
    {"skip", "n", skip, "skip SECONDS", "move the wall clock, and not game time"},
    {"shot", "w", shot, "shot FILE", "save the screen as a PNG file"},
    {"dump", "", dump, "dump", "list the pictures and texts on screen"},
    {"ride", "|w", ride, "ride [MANNER]", "ride the race to its end: well, slowly, flips, learning, badly or crash"},
    {"monkey", "n", monkey, "monkey SECONDS", "play at random, by the seed, and launch again what it ends"},
    {"memory", "", memory, "memory", "print the memory the game holds"},
};

bool fits(std::string_view shape, Arguments arguments) {
    constexpr double kLargestNumber = 1e9;
    for (const Word& word : arguments) {
        if (shape.starts_with('|'))
            shape.remove_prefix(1);
        if (shape.starts_with('*'))
            return true;
        const bool isNumber = word.number() && std::abs(*word.number()) <= kLargestNumber;
        if (shape.empty() || (shape.front() == 'n' && !isNumber))
            return false;
        shape.remove_prefix(1);
    }
    return shape.empty() || shape.starts_with('|') || shape.starts_with('*');
}

} // namespace

Failure runCommand(Driver& driver, std::span<const Word> words) {
    const Arguments arguments = words.subspan(1);
    std::string expected;
    for (const Command& command : kCommands) {
        if (command.name != words.front().text)
            continue;
        if (fits(command.shape, arguments))
            return command.run(driver, arguments);
        expected += fmt::format("{} {}", expected.empty() ? "expected" : " or", command.usage);
    }
    return expected.empty() ? "there is no such command" : expected;
}

std::string describeCommands() {
    std::string lines;
    for (const Command& command : kCommands)
        lines += fmt::format("  {:<28}{}\n", command.usage, command.purpose);
    return lines;
}

} // namespace cliffhop
