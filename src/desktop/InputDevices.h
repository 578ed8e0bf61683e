// Hands the mouse, the touch screen and the keyboard to the engine's input.
#pragma once

#include "desktop/GlWindow.h"
#include "engine/input/Input.h"

#include <SDL_events.h>

#include <array>
#include <optional>

namespace cliffhop {

class InputDevices {
public:
    explicit InputDevices(const GlWindow& window);

    /// Events of other kinds are ignored.
    void handle(const SDL_Event& event);
    /// For when the window will not hear of their release.
    void releaseEverything();

private:
    void mouseButton(const SDL_MouseButtonEvent& event, bool down);
    void postMouse(TouchPhase phase, int x, int y) const;
    void touch(const SDL_TouchFingerEvent& event, TouchPhase phase);

    const GlWindow& window_;
    bool mouseDown_ = false;
    std::array<std::optional<SDL_FingerID>, 10> fingers_;
};

} // namespace cliffhop
