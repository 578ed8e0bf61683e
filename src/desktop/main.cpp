// cliffhop: the game in a desktop window.
#include "desktop/Arguments.h"
#include "desktop/DataFolderLock.h"
#include "desktop/DesktopHost.h"
#include "desktop/Installation.h"
#include "desktop/MainLoop.h"
#include "desktop/StopSignals.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "game/Game.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

namespace cliffhop {
namespace {

/// The engine while it plays, for the save below.
Engine* playing = nullptr;

/// Xlib ends the process with exit() when the window or the display goes away under the game, and so skips the end
/// of the main loop that saves; the progress is saved then as when the game goes to the background.
void saveAtSuddenExit() {
    if (playing)
        playing->enterBackground();
}

EngineConfig configFor(const GlWindow& window, const std::string& dataFolder) {
    return {.assetFolder = assetFolder(),
            .writableFolder = std::filesystem::absolute(dataFolder),
            .frameSize = window.frameSize(),
            // The art is chosen once, and the window may be maximised at any time.
            .contentScale = contentScaleFor(std::max(window.frameSize().height, window.displayPixelHeight()))};
}

/// Plays until the player stops, or says in one line why it cannot.
std::optional<std::string> play(const LaunchOptions& options, GlWindow::Mode mode) {
    if (options.dataFolder.empty())
        return "there is no home folder to save in: name a folder with --data";
    if (auto failure = prepareFolders(options.dataFolder))
        return failure;
    DataFolderLock lock;
    if (auto failure = lock.take(options.dataFolder))
        return failure;
    if (auto failure = loadSettings(options.settingsFile))
        return failure;

    GlWindow window;
    if (auto failure = window.open(options.size, mode))
        return failure;
    window.setIcon(assetFolder() + "/icon.png");

    DesktopHost host;
    Engine engine(host, configFor(window, options.dataFolder));
    if (!audio().openDevice())
        logLine("There is no sound device: playing in silence.");
    if (auto failure = engine.launch(makeGame()))
        return failure;
    playing = &engine;
    MainLoop(engine, window).run();
    playing = nullptr;
    return std::nullopt;
}

/// Started from the desktop's menu, the game has no terminal to say why it does not open.
void showWhereADisplayIs(const std::string& failure) {
    const auto isSet = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Cliffhop cannot start", failure.c_str(), nullptr);
}

} // namespace
} // namespace cliffhop

int main(int argc, char** argv) {
    using namespace cliffhop;

    LaunchOptions options{.dataFolder = userDataFolder()};
    bool fullscreen = false;
    CLI::App program("Cliffhop, a motorbike stunt-racing game.", "cliffhop");
    program.add_flag("--fullscreen", fullscreen, "Fill the screen");
    if (const auto status = parseArguments(program, options, argc, argv))
        return *status;

    listenForStopSignals();
    std::atexit(saveAtSuddenExit);
    const auto failure = play(options, fullscreen ? GlWindow::Mode::Fullscreen : GlWindow::Mode::Windowed);
    stopListeningForStopSignals();
    if (failure) {
        fmt::print(stderr, "cliffhop: {}\n", *failure);
        // One who asked the game to stop while it was starting waits for nothing more.
        if (!isStopAsked())
            showWhereADisplayIs(*failure);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
