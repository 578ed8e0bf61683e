/*
 * Builds the actions that change a node, gradually or at once, and those that combine other
 * actions. Gradual changes are mostly a Tween made of a reader and an applier, while immediate
 * ones wrap a function in an Instant. Time passes through the Playhead: an action takes what it
 * needs from timeLeft and leaves the rest to whatever follows in the same frame. The combining
 * actions reset their counters when they finish, so a Repeat can play the same objects again.
 */
#include "engine/actions/Actions.h"

#include "engine/render/ProgressBar.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

/// Reads a value from its target when it begins, and hands that and the progress to `apply` each frame.
template <class Read, class Apply>
class Tween final : public IntervalAction {
public:
    Tween(float seconds, Read read, Apply apply)
        : IntervalAction(seconds), read_(std::move(read)), apply_(std::move(apply)) {}

private:
    // Read at the first frame of each playing, not when the action is made, so a tween in a
    // sequence starts from what the actions before it left. std::invoke takes a member function
    // such as &Node::position as well as a lambda.
    void begin() override { from_ = std::invoke(read_, target()); }
    void update(float progress) override { apply_(target(), from_, progress); }

    Read read_;
    Apply apply_;
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Apply>
ActionPtr tween(float seconds, Read read, Apply apply) {
    return std::make_unique<Tween<Read, Apply>>(seconds, std::move(read), std::move(apply));
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Rounds to the nearest step: halfway from 0 to 255 is 127.5 and gives 128, where a bare cast
// would give 127. Both ends must lie within 0 to 255 to fit the result.
std::uint8_t mixChannel(int from, int to, float t) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), t)));
}

// The caller must run the action on a node of type T; only builds with asserts check it.
template <class T>
T& as(Node& node) {
    assert(dynamic_cast<T*>(&node));
    return static_cast<T&>(node);
}

// Uses up time and nothing else; the counting is all in IntervalAction.
class Delay final : public IntervalAction {
public:
    using IntervalAction::IntervalAction;

private:
    void update(float) override {}
};

class Animation final : public IntervalAction {
public:
    // The base is initialised before frames_, so the size is read before the vector is moved from.
    Animation(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame)
        : IntervalAction(secondsPerFrame * static_cast<float>(frames.size())), frames_(std::move(frames)) {}

private:
    void update(float progress) override {
        if (frames_.empty())
            return;
        // Keeps a progress that falls a hair short of a boundary from showing the previous frame
        // once more.
        constexpr float kRounding = 1e-4f;
        const auto index = static_cast<std::size_t>(progress * static_cast<float>(frames_.size()) + kRounding);
        // With four frames, a progress of 0.5 gives index 2, and the final 1 gives 4, which is
        // held at 3.
        const auto& frame = frames_[std::min(index, frames_.size() - 1)];
        if (auto& sprite = as<Sprite>(target()); sprite.frame() != frame)
            sprite.setFrame(frame);
    }

    std::vector<Ref<SpriteFrame>> frames_;
};

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    // Leaves timeLeft untouched, so the next action in a sequence starts within the same frame.
    bool play(Playhead& playhead) override {
        effect_(playhead.target);
        return true;
    }

private:
    std::function<void(Node&)> effect_;
};

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

    bool play(Playhead& playhead) override {
        for (; current_ < actions_.size(); ++current_) {
            // A callback in the previous child may have stopped the whole action, so this is asked
            // before each child. An unfinished child keeps current_ on it, and the next frame
            // resumes there.
            if (playhead.stopped || !actions_[current_]->play(playhead))
                return false;
        }
        current_ = 0;
        return true;
    }

private:
    std::vector<ActionPtr> actions_;
    std::size_t current_ = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> actions) : actions_(std::move(actions)), finished_(actions_.size()) {}

    bool play(Playhead& playhead) override {
        // The children run side by side, so each gets the whole time of the frame rather than what
        // the one before it left.
        const double time = playhead.timeLeft;
        for (std::size_t i = 0; i < actions_.size() && !playhead.stopped; ++i) {
            if (finished_[i])
                continue;
            Playhead own{playhead.target, time, playhead.stopped};
            finished_[i] = actions_[i]->play(own);
            // The child that needs longest decides what is left: if two finish with 0.010 s and
            // 0.004 s to spare, 0.004 s is passed on.
            playhead.timeLeft = std::min(playhead.timeLeft, own.timeLeft);
        }
        if (std::ranges::find(finished_, false) != finished_.end())
            return false;
        // All children start again at the next playing.
        finished_.assign(actions_.size(), false);
        return true;
    }

private:
    // Must stay declared before finished_, whose length the constructor takes from it.
    std::vector<ActionPtr> actions_;
    std::vector<bool> finished_;
};

class Repeat final : public Action {
public:
    static constexpr int kForever = -1;

    Repeat(ActionPtr action, int times) : action_(std::move(action)), times_(times) {}

    bool play(Playhead& playhead) override {
        // With kForever the count stays at 0 and never equals times_, so the loop has no end of
        // its own. With 0 times the action finishes at once without playing its child.
        while (played_ != times_) {
            const double before = playhead.timeLeft;
            if (playhead.stopped || !action_->play(playhead))
                return false;
            // The last round leaves before the wait below, so its spare time is passed on. A call
            // repeated 3 times runs once in each of three frames and finishes in the third.
            if (times_ != kForever && ++played_ == times_)
                break;
            // The next round waits for the next frame when this one is spent, or when a round takes no time.
            if (playhead.timeLeft < kTimeTolerance || playhead.timeLeft == before) {
                playhead.timeLeft = 0;
                return false;
            }
        }
        played_ = 0;
        return true;
    }

private:
    ActionPtr action_;
    int times_;
    int played_ = 0;
};

} // namespace

ActionPtr moveTo(float seconds, Vec2 position) {
    return tween(seconds, &Node::position,
                 [position](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    // Each frame is worked out from the start, so rounding does not add up, but any other change
    // of the position during the move is overwritten.
    return tween(seconds, &Node::position,
                 [offset](Node& node, Vec2 from, float t) { node.setPosition(from + offset * t); });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float x, float y) {
    return tween(seconds, &Node::scale, [x, y](Node& node, Vec2 from, float t) {
        node.setScale(std::lerp(from.x, x, t), std::lerp(from.y, y, t));
    });
}

ActionPtr scaleBy(float seconds, float factor) {
    return tween(seconds, &Node::scale, [factor](Node& node, Vec2 from, float t) {
        // The factor applies to the scale at the start: from 2 with a factor of 1.5, halfway is
        // 2.5 and the end is 3.
        const Vec2 scale = from * std::lerp(1.0f, factor, t);
        node.setScale(scale.x, scale.y);
    });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::rotation, [degrees](Node& node, float from, float t) {
        // The remainder lies between -180 and 180: from 350 to 10 degrees it is 20, not -340, so
        // the node turns on through 360. The last frame sets the given angle itself, 10 and not
        // 370.
        node.setRotation(t == 1 ? degrees : from + std::remainder(degrees - from, 360.0f) * t);
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, &Node::rotation,
                 [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return tween(seconds, &Node::opacity,
                 [opacity](Node& node, int from, float t) { node.setOpacity(mixChannel(from, opacity, t)); });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr tintTo(float seconds, Color color) {
    return tween(seconds, &Node::color, [color](Node& node, Color from, float t) {
        // Only red, green and blue move; alpha stays as it was at the start.
        node.setColor(
            {mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t), mixChannel(from.b, color.b, t), from.a});
    });
}

ActionPtr progressTo(float seconds, float percent) {
    return tween(
        seconds, [](Node& node) { return as<ProgressBar>(node).percent(); },
        [percent](Node& node, float from, float t) { as<ProgressBar>(node).setPercent(std::lerp(from, percent, t)); });
}

ActionPtr animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame) {
    return std::make_unique<Animation>(std::move(frames), secondsPerFrame);
}

ActionPtr delay(float seconds) {
    return std::make_unique<Delay>(seconds);
}

ActionPtr call(std::function<void()> callback) {
    return std::make_unique<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr show() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return std::make_unique<Instant>(&Node::removeFromParent);
}

ActionPtr repeat(ActionPtr action, int times) {
    // A negative count becomes 0, since -1 would otherwise mean forever.
    return std::make_unique<Repeat>(std::move(action), std::max(times, 0));
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Repeat>(std::move(action), Repeat::kForever);
}

ActionPtr sequence(std::vector<ActionPtr> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

ActionPtr spawn(std::vector<ActionPtr> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

} // namespace engine
