// Takes the host's input events and hands them to the running scene's listeners at the start of the next frame.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Whatever has the keyboard for typing.
class TextSink {
public:
    /// UTF-8. The enter key arrives as a line feed.
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;

protected:
    ~TextSink() = default;
};

enum class TouchPhase { Began, Moved, Ended };

class Input {
public:
    /// `finger` is 0 or more and `position` in design pixels.
    void postTouch(TouchPhase phase, int finger, Vec2 position);
    /// A repeated "down" of a held key counts only for typing.
    void postKey(Key key, bool down);
    void postText(std::string text);
    /// Cancels every finger and lets go of every key, at once.
    void releaseEverything();

    /// Typing goes to `sink` until it is replaced, or given up with null; a sink does that before it goes away.
    void setTextSink(TextSink* sink);
    TextSink* textSink() const { return textSink_; }

    /// Whether a finger at that point of the window would get as far down as `node`.
    bool isUncovered(const Node& node, Vec2 world) const;

private:
    friend class Engine;

    struct TouchEvent {
        TouchPhase phase;
        int finger;
        Vec2 position;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    using Event = std::variant<TouchEvent, KeyEvent, std::string>;

    struct Finger {
        Touch touch;
        std::vector<Weak<Node>> claimants;
        bool swallowed = false;
    };

    void dispatch();
    void handle(const TouchEvent& event);
    void handle(const KeyEvent& event);
    void handle(const std::string& text);

    void press(int id, Vec2 position);
    void move(int id, Vec2 position);
    void lift(int id, bool cancelled);
    Finger* findFinger(int id);

    bool isHeld(Key key) const;
    void releaseKey(Key key);
    void updateTiedFingers();
    void updateTilt();

    std::vector<Event> events_;
    std::vector<Finger> fingers_;
    std::vector<Key> heldKeys_; // In the order pressed.
    TextSink* textSink_ = nullptr;
    float tilt_ = 0;
    unsigned levelFrames_ = 0;
};

Input& input();

} // namespace engine
