/*
 * Translates SDL events into touches, keys and text for input(). Mouse and fingers share a path:
 * both go through designPoint and are posted as touches, the mouse as number 0 and fingers from 1
 * up by their slot in fingers_. That array and mouseDown_ remember what is held, so a move or
 * release whose beginning was not seen is dropped.
 */
#include "desktop/InputDevices.h"

#include "engine/scene/Director.h"

#include <SDL.h>

#include <algorithm>

namespace cliffhop {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kFirstTouchFinger = 1;

// The key's symbol is tried first and its place second; a key found in neither gives nothing, and
// handle ignores it.
std::optional<Key> gameKey(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: break;
    }
    // By their place, so that they stay side by side in every layout.
    switch (key.scancode) {
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    default: return std::nullopt;
    }
}

/// The design point at those fractions of the window, counted from its upper-left corner.
Vec2 designPoint(float across, float down) {
    // Fractions spare the callers the difference between points and pixels: 0.5 across a frame
    // 1280 pixels wide is pixel 640 on a dense display too.
    const Size frame = director().frameSize();
    return director().toDesign({across * frame.width, down * frame.height});
}

} // namespace

InputDevices::InputDevices(const GlWindow& window) : window_(window) {
    // Otherwise SDL would report a finger as a mouse as well, and one touch would be posted twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front also reach the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // It starts switched on, and an input method would then take the riding keys.
    SDL_StopTextInput();
}

void InputDevices::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: mouseButton(event.button, true); break;
    case SDL_MOUSEBUTTONUP: mouseButton(event.button, false); break;
    case SDL_MOUSEMOTION:
        // A mouse that moves with no button held has no counterpart in touches.
        if (mouseDown_)
            postMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN: touch(event.tfinger, TouchPhase::Began); break;
    case SDL_FINGERMOTION: touch(event.tfinger, TouchPhase::Moved); break;
    case SDL_FINGERUP: touch(event.tfinger, TouchPhase::Ended); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = gameKey(event.key.keysym))
            input().postKey(*key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT: input().postText(event.text.text); break;
    default: break;
    }
}

void InputDevices::releaseEverything() {
    // Forgetting what is held here also makes the real releases, when they come later, fall away
    // in mouseButton and touch.
    mouseDown_ = false;
    fingers_.fill(std::nullopt);
    input().releaseEverything();
}

void InputDevices::mouseButton(const SDL_MouseButtonEvent& event, bool down) {
    if (event.button != SDL_BUTTON_LEFT || down == mouseDown_)
        return;
    mouseDown_ = down;
    postMouse(down ? TouchPhase::Began : TouchPhase::Ended, event.x, event.y);
}

void InputDevices::postMouse(TouchPhase phase, int x, int y) const {
    const Size window = window_.pointSize();
    // SDL gives mouse positions in points, so they are divided by pointSize and not by the frame's
    // pixels.
    const Vec2 point = designPoint(static_cast<float>(x) / window.width, static_cast<float>(y) / window.height);
    input().postTouch(phase, kMouseFinger, point);
}

void InputDevices::touch(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A touch pad reports fingers too, but it is there to move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    const std::optional<SDL_FingerID> finger = event.fingerId;
    // A new finger takes the first empty slot; otherwise the slot that holds this finger is
    // sought. If fingers 1 and 2 are down and 1 lifts, the next finger becomes 1 while the other
    // stays 2.
    const auto slot = std::ranges::find(fingers_, phase == TouchPhase::Began ? std::nullopt : finger);
    // Either the slots are full, or this finger's beginning was not recorded.
    if (slot == fingers_.end())
        return;
    *slot = phase == TouchPhase::Ended ? std::nullopt : finger;
    const int number = kFirstTouchFinger + static_cast<int>(slot - fingers_.begin());
    // SDL already gives finger positions as fractions of the window, so nothing is divided here.
    input().postTouch(phase, number, designPoint(event.x, event.y));
}

} // namespace cliffhop
