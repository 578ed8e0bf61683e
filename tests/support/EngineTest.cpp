/*
 * Sets up an engine for a test and moves it on frame by frame through the scripted host, so time
 * passes only when a test runs frames. Input is posted first and seen in the frame that follows.
 * The log lines and audio events gathered on the way stay in the fixture for the test to examine.
 */
#include "support/EngineTest.h"

#include "desktop/Installation.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "kit/base/Deployment.h"
#include "support/LoopbackServer.h"

#include <stdexcept>

namespace support {

using namespace cliffhop;

std::vector<std::string> filesPlayed(const std::vector<Audio::Event>& events) {
    std::vector<std::string> played;
    for (const Audio::Event& event : events) {
        if (!event.file.empty())
            played.push_back(event.file);
    }
    return played;
}

EngineTest::EngineTest() : config_{.assetFolder = assetFolder(), .writableFolder = folder_.path()} {
    restartEngine();
}

// Replacing the engine destroys the old one first, so the log and audio observers are attached
// anew. What they have gathered is not cleared and spans restarts. The closed address is set after
// the settings are loaded, so that the shipped ones do not replace it.
void EngineTest::restartEngine() {
    engine_.emplace(host_, config_);
    redirectLog([this](std::string_view line) { log_.emplace_back(line); });
    audio().observe([this](const Audio::Event& event) { audioEvents_.push_back(event); });
    if (const auto failure = loadSettings({}))
        ADD_FAILURE() << *failure;
    deployment().setEveryUrl(kClosedUrl);
}

void EngineTest::enableDrawing() {
    if (window_.isOpen())
        return;
    if (const auto failure = window_.open(config_.frameSize, GlWindow::Mode::Offscreen))
        throw std::runtime_error(*failure);
}

Scene& EngineTest::showScene() {
    const auto scene = make<Scene>();
    director().replaceScene(scene);
    runFrames(1);
    return *scene;
}

void EngineTest::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        host_.runFrame();
}

void EngineTest::runSeconds(double seconds) {
    runFrames(framesIn(seconds));
}

bool EngineTest::runUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame and once after the last: with two frames allowed
    // it is asked three times, and if it holds at once no frame runs.
    for (int left = framesIn(seconds); !done(); --left) {
        if (left <= 0)
            return false;
        runFrames(1);
    }
    return true;
}

void EngineTest::tap(Vec2 position) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        input().postTouch(phase, 0, position);
        runFrames(1);
    }
}

void EngineTest::pressKey(Key key) {
    for (const bool down : {true, false}) {
        input().postKey(key, down);
        runFrames(1);
    }
}

std::vector<std::string> EngineTest::playedSounds() const {
    return filesPlayed(audioEvents_);
}

} // namespace support
