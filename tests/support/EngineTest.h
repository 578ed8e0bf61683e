// The fixture for code that needs a running engine but not the whole game.
#pragma once

#include "desktop/GlWindow.h"
#include "drive/ScriptedHost.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/input/Listeners.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace support {

/// The files that those events played, in order.
std::vector<std::string> filesPlayed(const std::vector<engine::Audio::Event>& events);

/// An engine on the baked assets and an empty writable folder, with the shipped settings except that every service
/// is at kClosedUrl. No application is launched and no scene runs until the test says so.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// Ends the engine with its application and services, and starts another on `config_`.
    void restartEngine();
    /// Gives the engine an off-screen GL context of `config_.frameSize`. Call it before anything is drawn.
    void enableDrawing();

    /// Runs a new, empty scene, which takes a frame.
    engine::Scene& showScene();
    void runFrames(int count);
    void runSeconds(double seconds);
    /// Runs frames until `done` holds; false when it does not within that much game time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, double seconds = 10);

    /// Down in one frame and up in the next.
    void tap(engine::Vec2 position);
    void pressKey(engine::Key key);

    /// The files of the music and effects played so far, such as "se_button.mp3".
    std::vector<std::string> playedSounds() const;

    TempFolder folder_; ///< The writable folder.
    cliffhop::ScriptedHost host_;
    engine::EngineConfig config_;
    std::vector<std::string> log_;
    std::vector<engine::Audio::Event> audioEvents_;
    cliffhop::GlWindow window_;
    std::optional<engine::Engine> engine_;
};

} // namespace support
