/*
 * Starts the game inside a scripted host, feeds it script lines one at a time and turns taps,
 * drags and keys into posted input followed by frames. Game time passes only as frames run, so
 * each gesture runs those its input needs. One engine lives at a time: a new launch stops the old
 * one first, while the options, the random numbers and the list of missing assets outlive it.
 * Assets that were not found are collected after each line and put down to that line.
 */
#include "drive/Driver.h"

#include "desktop/Installation.h"
#include "drive/Commands.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "game/Game.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace cliffhop {
namespace {

constexpr int kFinger = 0;
/// Long enough for controls that are polled rather than listened to.
constexpr int kPressFrames = 3;

// Cuts the first line off `script` and returns it without leading blanks. From "  tap 3\nwait" it
// returns "tap 3" and leaves "wait"; a last line without a line break leaves nothing.
std::string_view takeLine(std::string_view& script) {
    std::string_view line = script.substr(0, script.find('\n'));
    script.remove_prefix(std::min(line.size() + 1, script.size()));
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    return line;
}

} // namespace

Failure Driver::start(const DriveOptions& options) {
    stop();
    // The old game has stopped by now, so a bad date leaves nothing running.
    if (!options.date.empty() && !host_.setDate(options.date))
        return fmt::format("\"{}\" is not a date like {}", options.date, ScriptedHost::kDefaultDate);
    // A seed of 12345 moves the clock on by 345 ms.
    host_.setClockMs(host_.wallClockMs() + options.seed % 1000);
    host_.language = options.language;
    random_.seed(options.seed);
    options_ = options;
    return relaunch();
}

Failure Driver::relaunch() {
    stop();
    // A launch can fail after the engine was made. Dropping it then keeps isRunning false.
    Failure failure = launch(options_);
    if (failure)
        engine_.reset();
    return failure;
}

Failure Driver::launch(const DriveOptions& options) {
    if (Failure failure = prepareFolders(options.dataFolder))
        return failure;
    engine_.emplace(host_, EngineConfig{.assetFolder = assetFolder(),
                                        .writableFolder = std::filesystem::absolute(options.dataFolder),
                                        .frameSize = options.size,
                                        .contentScale = contentScaleFor(options.size.height)});
    // The count belongs to one engine's list, and the new engine starts a new list.
    missingNoted_ = 0;
    if (Failure failure = loadSettings(options.settingsFile))
        return failure;
    Failure failure = engine_->launch(options.makeApplication ? options.makeApplication() : makeGame());
    noteMissing("start-up");
    return failure;
}

void Driver::stop() {
    if (engine_) {
        // Going to the background may ask for more assets, so the last noting comes after it and
        // before the engine goes.
        engine_->enterBackground();
        noteMissing("after the last line");
    }
    engine_.reset();
    window_.reset();
}

bool Driver::isRunning() const {
    return engine_ && !director().hasEnded();
}

// Blank lines count too, so the number in a failure is the line's place in the script. Missing
// assets are noted before the failure returns, so those of the failing line are kept.
Failure Driver::run(std::string_view script) {
    for (int number = 1; !script.empty(); ++number) {
        const std::string_view line = takeLine(script);
        const std::string place = fmt::format("line {} ({})", number, line);
        const Failure failure = runLine(line);
        noteMissing(place);
        if (failure)
            return fmt::format("{}: {}", place, *failure);
    }
    return std::nullopt;
}

Failure Driver::runLine(std::string_view line) {
    const auto words = splitWords(line);
    if (!words)
        return "a quote is left open";
    // Tested before isRunning: blank lines after the end of the game are no failure, a command
    // there is.
    if (words->empty())
        return std::nullopt;
    if (!isRunning())
        return "the game is not running";
    return runCommand(*this, *words);
}

// Takes up where the last call stopped: with 3 noted and 5 in the engine's list, it adds the last
// 2 under this occasion.
void Driver::noteMissing(std::string_view occasion) {
    for (; engine_ && missingNoted_ < missingAssets().size(); ++missingNoted_)
        missing_.push_back(fmt::format("{}: {}", occasion, missingAssets()[missingNoted_]));
}

void Driver::runFrames(int count) {
    for (int frame = 0; frame < count && isRunning(); ++frame)
        host_.runFrame();
}

// The condition is tested before the time, so one that holds already costs no frame, and the last
// frame is still followed by a test: 3 frames allow 4 tests.
bool Driver::runUntil(const std::function<bool()>& done, double seconds) {
    for (int left = framesIn(seconds); !done(); --left) {
        if (left <= 0 || !isRunning())
            return false;
        runFrames(1);
    }
    return true;
}

void Driver::tap(Vec2 point) {
    input().postTouch(TouchPhase::Began, kFinger, point);
    runFrames(kPressFrames);
    input().postTouch(TouchPhase::Ended, kFinger, point);
    runFrames(1);
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    input().postTouch(TouchPhase::Began, kFinger, from);
    runFrames(1);
    // At least one move, even for a drag of no length in time. With 4 frames the finger stands at
    // 25, 50, 75 and 100 % of the way, so it reaches `to` before it lifts.
    const int frames = std::max(framesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        const float progress = static_cast<float>(frame) / static_cast<float>(frames);
        input().postTouch(TouchPhase::Moved, kFinger, from + (to - from) * progress);
        runFrames(1);
    }
    input().postTouch(TouchPhase::Ended, kFinger, to);
    runFrames(1);
}

void Driver::setKey(Key key, bool down) {
    input().postKey(key, down);
    runFrames(1);
}

// Posts the key itself instead of calling setKey, which would add a fourth frame to the press.
void Driver::pressKey(Key key) {
    input().postKey(key, true);
    runFrames(kPressFrames);
    setKey(key, false);
}

Failure Driver::shot(const std::string& file) {
    if (!window_) {
        // The window stays open for later shots until stop. One that fails to open is dropped, so
        // that the next shot tries again.
        if (Failure failure = window_.emplace().open(director().frameSize(), GlWindow::Mode::Offscreen)) {
            window_.reset();
            return failure;
        }
    }
    engine_->draw();
    if (!renderer().readFrame().savePng(file))
        return fmt::format("cannot write {}", file);
    return std::nullopt;
}

} // namespace cliffhop
