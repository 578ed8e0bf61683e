// The fixture for playing the whole game as a player would. docs/testing.md has the commands and an example.
#pragma once

#include "drive/Driver.h"
#include "drive/Screen.h"
#include "engine/audio/Audio.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <source_location>

namespace support {

/// A step that fails ends the test, with the script's line and a list of what was on screen. The test also fails
/// when the game has asked for an asset that does not exist.
class Scenario : public testing::Test {
public:
    struct Options {
        engine::DeviceLanguage language = engine::DeviceLanguage::English;
        engine::Size size{1136, 640};
        std::string date; ///< Like "2026-01-15T12:00:00", which is where a test's clock starts. Empty: it runs on.
        unsigned seed = 0;
        std::string server = kClosedUrl; ///< The address of every service.
        /// Called just before the application is made: the place to change deployment().
        std::function<void()> beforeLaunch;
    };

protected:
    using Caller = std::source_location;

    void TearDown() override;

    /// Launches the game on `folder_`, closing it first if it runs. No frame has passed when this returns.
    void start(Options options, Caller caller = Caller::current());
    void start(Caller caller = Caller::current()) { start(Options{}, caller); }
    /// Closes the game as its window would, which saves, and launches it again that much later.
    void restart(double secondsLater = 0, Caller caller = Caller::current());
    void stop() { driver_.stop(); }

    /// Like start() and restart(), and then on to a quiet main menu: no guide, no gift and no sign-in panel is in the
    /// way, and nothing has been granted. `prepare` changes the game just before the menu is built.
    void startAtMenu(Options options, const std::function<void()>& prepare = {}, Caller caller = Caller::current());
    void startAtMenu(Caller caller = Caller::current()) { startAtMenu(Options{}, {}, caller); }
    void restartAtMenu(double secondsLater = 0, Caller caller = Caller::current());

    void play(std::string_view script, Caller caller = Caller::current());
    /// Runs frames until `done` holds, which it must within that much game time.
    void playUntil(const std::function<bool()>& done, double seconds = 15, Caller caller = Caller::current());
    void shot(const std::string& file, Caller caller = Caller::current());

    /// How many pictures of that name, or labels with that text (or else containing it), are on screen now.
    int count(std::string_view name) const;
    bool sees(std::string_view name) const { return count(name) > 0; }
    /// The one that `tap NAME` would tap; `index` counts from 1 in reading order. It must be there.
    cliffhop::Sighting find(std::string_view name, std::optional<int> index = {}, Caller caller = Caller::current());
    /// Whether the game has ended itself.
    bool hasQuit() const { return !driver_.isRunning(); }

    /// The clock, the host methods called and the links opened.
    cliffhop::ScriptedHost& host() { return driver_.host(); }
    /// The files of the music and effects played so far, such as "se_button.mp3".
    std::vector<std::string> playedSounds() const;

    TempFolder folder_; ///< The writable folder.
    std::vector<std::string> log_;
    std::vector<engine::Audio::Event> audioEvents_;
    cliffhop::Driver driver_;

private:
    void enterQuietMenu(const std::function<void()>& prepare, const Caller& caller);
    void require(const cliffhop::Failure& failure, const Caller& caller) const;

    Options options_;
};

} // namespace support
