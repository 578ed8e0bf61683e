/*
 * Plays the engine at the pacer's rhythm while the window shows, and idles while it is minimised.
 * Each turn empties the event queue first, since the events there decide whether the loop ends,
 * waits or advances the game. The pacer says how many steps are due, and a picture is drawn only
 * when there was at least one.
 */
#include "desktop/MainLoop.h"

#include "desktop/StopSignals.h"
#include "engine/scene/Director.h"

#include <thread>

namespace cliffhop {
namespace {

/// A signal does not always interrupt the wait for an event.
constexpr int kBackgroundWaitMs = 250;

} // namespace

void MainLoop::run() {
    for (handleEvents(); !isOver(); handleEvents()) {
        if (minimised_) {
            // The null leaves the event in the queue, for handleEvents() to poll.
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
        } else {
            advance();
            std::this_thread::sleep_until(pacer_.nextStep());
        }
    }
    engine_.enterBackground();
}

bool MainLoop::isOver() const {
    return closed_ || director().hasEnded() || isStopAsked();
}

void MainLoop::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            closed_ = true;
        else if (event.type == SDL_WINDOWEVENT)
            handle(event.window);
        else if (!minimised_)
            devices_.handle(event);
    }
}

void MainLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: director().setFrameSize(window_.frameSize()); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: devices_.releaseEverything(); break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false); break;
    default: break;
    }
}

void MainLoop::setMinimised(bool minimised) {
    // Hiding and minimising may both be reported for one change, and only the first then acts. It
    // also keeps the pacer as it is when a visible window is maximised.
    if (std::exchange(minimised_, minimised) == minimised)
        return;
    if (minimised) {
        devices_.releaseEverything();
        engine_.enterBackground();
    } else {
        engine_.enterForeground();
        // Pacing starts afresh from this moment, not from before the pause.
        pacer_ = FramePacer(FramePacer::Clock::now());
    }
}

void MainLoop::advance() {
    const int steps = pacer_.takeSteps(FramePacer::Clock::now());
    if (steps == 0)
        return;
    for (int step = 0; step < steps; ++step)
        engine_.step();
    engine_.draw();
    window_.present();
}

} // namespace cliffhop
