// Runs a launched engine in a window, in real time.
#pragma once

#include "desktop/FramePacer.h"
#include "desktop/InputDevices.h"
#include "engine/Engine.h"

namespace cliffhop {

class MainLoop {
public:
    MainLoop(Engine& engine, GlWindow& window) : engine_(engine), window_(window), devices_(window) {}

    /// Returns, with the application in the background, when the game ends, the window is closed or the process is
    /// asked to stop (listenForStopSignals()).
    void run();

private:
    bool isOver() const;
    void handleEvents();
    void handle(const SDL_WindowEvent& event);
    void setMinimised(bool minimised);
    void advance();

    Engine& engine_;
    GlWindow& window_;
    InputDevices devices_;
    FramePacer pacer_{FramePacer::Clock::now()};
    bool minimised_ = false;
    bool closed_ = false;
};

} // namespace cliffhop
