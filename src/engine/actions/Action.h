// The bases of everything that a node can run. Actions.h has the ready-made ones.
#pragma once

#include <memory>

namespace engine {

class Node;

/// Game time moves in whole frames of this many seconds.
inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameInterval = 1.0 / kFramesPerSecond;
/// Durations are floats, and 0.2f s must still be twelve frames.
inline constexpr double kTimeTolerance = 1e-5;

/// One frame's worth of playing, handed down through nested actions.
struct Playhead {
    Node& target;
    double timeLeft;     ///< Seconds of this frame that no action has used yet.
    const bool& stopped; ///< Turns true when a callback stops the outermost action.
};

class Action {
public:
    virtual ~Action() = default;

    /// Uses up as much of the playhead's time as it needs. True when it has finished, after which the next call
    /// plays it anew.
    virtual bool play(Playhead& playhead) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// An action that takes a fixed time.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) : duration_(duration) {}

    bool play(Playhead& playhead) final;
    float duration() const { return duration_; }

protected:
    /// Before the first update of each playing.
    virtual void begin() {}
    /// Once a frame, with a progress that ends on exactly 1.
    virtual void update(float progress) = 0;
    Node& target() const { return *target_; }

private:
    float duration_;
    double elapsed_ = 0;
    Node* target_ = nullptr; // Null between playings.
};

} // namespace engine
