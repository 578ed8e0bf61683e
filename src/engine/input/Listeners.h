// What a node can listen to; see Node::listen(). Callbacks that are not needed stay empty.
#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <optional>
#include <span>

namespace engine {

/// One finger, in the window's design pixels.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return position - previous; }
};

enum class Key {
    Back = 6,
    Backspace = 7,
    Enter = 10,
    Left = 26,
    Right = 27,
    Up = 28,
    Down = 29,
    A = 124,
    D = 127,
    S = 142,
};

/// Fingers one by one. A new finger is offered to the shown nodes in reverse drawing order; those that claim it
/// hear the rest of it.
struct TouchListener {
    /// Whether it claims the finger. Without this callback it claims every one.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    /// The finger was taken away without being lifted.
    std::function<void(const Touch&)> cancelled;
    /// The points of the window at which it is asked at all. Without this callback, all.
    std::function<bool(Vec2)> covers;
    /// A claimed finger goes no further, not to multi-touch listeners either.
    bool swallows = false;
    bool enabled = true;
};

/// All fingers that nobody swallowed, whether or not the node is shown. A cancelled finger is reported as ended.
struct MultiTouchListener {
    std::function<void(std::span<const Touch>)> began;
    std::function<void(std::span<const Touch>)> moved;
    std::function<void(std::span<const Touch>)> ended;
    bool enabled = true;
};

/// Every listener that is enabled when a key is released hears of it, in reverse drawing order.
struct KeyListener {
    std::function<void(Key)> released;
    bool enabled = true;
};

/// The accelerometer: every frame while the device is tilted, a few times a second while it is level.
struct TiltListener {
    /// The pull along the screen's x axis, in g: positive when the right edge is lowered.
    std::function<void(float x)> tilted;
    bool enabled = true;
};

struct Listeners {
    std::optional<TouchListener> touch;
    std::optional<MultiTouchListener> multiTouch;
    std::optional<KeyListener> key;
    std::optional<TiltListener> tilt;
    std::optional<Key> tiedKey;
};

} // namespace engine
