/*
 * Queues posted events and, in dispatch(), turns them into callbacks on the running scene's nodes.
 * Touches pass through press(), move() and lift(), which keep a Finger with weak references to the
 * nodes that claimed it. A held key that is tied to a shown button gets a finger of its own and
 * takes the same path. After the events, dispatch() brings the tied fingers and the tilt up to
 * date. Callbacks may change the scene or this object, so move() and lift() work on a copy of the
 * finger and check each claimant before calling it.
 */
#include "engine/input/Input.h"

#include "engine/base/Service.h"
#include "engine/host/Host.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

/// Without a sensor the arrow keys tilt the device: this far, in g, and this much a frame.
constexpr float kFullTilt = 0.56f;
// From level to full tilt takes eight frames: 0.56 / 0.07.
constexpr float kTiltStep = 0.07f;
/// A level device reports only this often, which spares most frames the walk over the scene.
constexpr unsigned kLevelReportFrames = 15;

// Walks the tree in reverse drawing order, which relies on children being sorted by depth. A node
// is drawn after its children of negative depth and before the others, so children at -1, 0 and 2
// give 2, 0, the node itself, then -1.
void collectListening(Node& node, std::vector<Node*>& found) {
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->depth() >= 0; ++child)
        collectListening(**child, found);
    if (node.listeners())
        found.push_back(&node);
    for (; child != children.rend(); ++child)
        collectListening(**child, found);
}

/// The running scene's nodes that listen to anything, the one drawn last first.
std::vector<Node*> listeningNodes() {
    std::vector<Node*> found;
    if (Scene* scene = director().runningScene())
        collectListening(*scene, found);
    return found;
}

/// Null unless the node is running and has an enabled listener of that kind.
template <class Listener>
const Listener* active(const Node& node, std::optional<Listener> Listeners::*kind) {
    // Follows listeners() without a null check, so the node must have listeners, as those from
    // listeningNodes() do.
    const auto& listener = node.listeners()->*kind;
    return node.isRunning() && listener && listener->enabled ? &*listener : nullptr;
}

/// The node's touch listener, if a finger that comes down there is offered to it.
const TouchListener* touchListenerAt(const Node& node, Vec2 world) {
    const TouchListener* listener = active(node, &Listeners::touch);
    return listener && node.isShownAt(world) && (!listener->covers || listener->covers(world)) ? listener : nullptr;
}

/// Takes a copy, since the callback may overwrite the listener that holds it.
template <class Callback, class Argument>
void notify(Callback callback, const Argument& argument) {
    if (callback)
        callback(argument);
}

void tellMultiTouchListeners(const Touch& touch,
                             std::function<void(std::span<const Touch>)> MultiTouchListener::*phase) {
    for (const Node* node : listeningNodes()) {
        // Checked when the node's turn comes, since an earlier callback may have disabled this
        // listener.
        if (const auto* listener = active(*node, &Listeners::multiTouch))
            notify(listener->*phase, std::span(&touch, 1));
    }
}

/// Real fingers count from 0 upward, those of tied keys downward.
int fingerOf(Key key) {
    // Key values start above 0, so Key::Left, 26, becomes finger -26 and cannot meet a real
    // finger.
    return -static_cast<int>(key);
}

bool isAncestor(const Node& ancestor, const Node& node) {
    return node.parent() && (node.parent() == &ancestor || isAncestor(ancestor, *node.parent()));
}

} // namespace

Input& input() {
    return service<Input>();
}

void Input::postTouch(TouchPhase phase, int finger, Vec2 position) {
    events_.emplace_back(TouchEvent{phase, finger, position});
}

void Input::postKey(Key key, bool down) {
    events_.emplace_back(KeyEvent{key, down});
}

void Input::postText(std::string text) {
    events_.emplace_back(std::move(text));
}

void Input::releaseEverything() {
    // Events still waiting are dropped, and key listeners hear nothing of the keys let go here.
    // Each lift() takes its finger out of the list before any callback, so the loop comes to an
    // end.
    events_.clear();
    heldKeys_.clear();
    while (!fingers_.empty())
        lift(fingers_.back().touch.id, true);
}

void Input::setTextSink(TextSink* sink) {
    textSink_ = sink;
    host().setTextInput(sink != nullptr);
}

bool Input::isUncovered(const Node& node, Vec2 world) const {
    // Drawing order is decided where the two nodes' branches part, so a node without listeners is compared there.
    const auto isDrawnAfter = [&node](const Node& other) {
        // A node does not cover itself, and neither its ancestors nor its descendants count as
        // covering it.
        if (&other == &node || isAncestor(other, node) || isAncestor(node, other))
            return false;
        const Node* branch = &other;
        // Climbs to the child of the nearest common ancestor on the other node's side. Nodes in
        // separate trees have no such ancestor and do not cover each other.
        while (branch->parent() && !isAncestor(*branch->parent(), node))
            branch = branch->parent();
        if (!branch->parent())
            return false;
        const auto& siblings = branch->parent()->children();
        // Siblings stand in drawing order, so the branch met first is drawn first. If that is the
        // one with `node`, the other lies above it. One of the two is sure to be found, as both
        // hang from this parent.
        const auto first = std::ranges::find_if(siblings, [&](const Ref<Node>& sibling) {
            return sibling == branch || sibling == &node || isAncestor(*sibling, node);
        });
        return *first != branch;
    };
    return std::ranges::none_of(listeningNodes(), [&](const Node* other) {
        const TouchListener* listener = touchListenerAt(*other, world);
        return listener && listener->swallows && isDrawnAfter(*other);
    });
}

void Input::dispatch() {
    // The queue is emptied first, so whatever a callback posts waits for the next dispatch.
    for (const Event& event : std::exchange(events_, {}))
        std::visit([this](const auto& one) { handle(one); }, event);
    // Needed even without events: a tied button may have been hidden, covered or shown since the
    // last frame.
    updateTiedFingers();
    updateTilt();
}

void Input::handle(const TouchEvent& event) {
    switch (event.phase) {
    case TouchPhase::Began:
        // A finger that is still down under this id is cancelled before the new one starts.
        lift(event.finger, true);
        press(event.finger, event.position);
        break;
    case TouchPhase::Moved: move(event.finger, event.position); break;
    case TouchPhase::Ended:
        // The last position is stored without a "moved" call, so that "ended" sees where the
        // finger left and its last delta.
        if (Finger* finger = findFinger(event.finger))
            finger->touch.previous = std::exchange(finger->touch.position, event.position);
        lift(event.finger, false);
        break;
    }
}

void Input::handle(const KeyEvent& event) {
    if (!event.down) {
        releaseKey(event.key);
    } else if (textSink_ && event.key == Key::Backspace) {
        textSink_->deleteBackward();
    } else if (textSink_ && event.key == Key::Enter) {
        textSink_->insertText("\n");
    } else if (!isHeld(event.key)) {
        heldKeys_.push_back(event.key);
        // Done at once rather than at the end of dispatch(), so that a key that goes down and up
        // within one frame still presses its button.
        updateTiedFingers();
    }
}

void Input::handle(const std::string& text) {
    if (textSink_)
        textSink_->insertText(text);
}

Input::Finger* Input::findFinger(int id) {
    const auto found = std::ranges::find(fingers_, id, [](const Finger& finger) { return finger.touch.id; });
    return found == fingers_.end() ? nullptr : &*found;
}

void Input::press(int id, Vec2 position) {
    // Position, previous and start are the same at first, so delta() is zero.
    const Touch touch{id, position, position, position};
    Finger finger{touch};
    for (Node* node : listeningNodes()) {
        const TouchListener* listener = touchListenerAt(*node, position);
        if (!listener)
            continue;
        // Read before the callback: a dialog that closes itself on this touch has still swallowed it.
        const bool swallows = listener->swallows;
        if (const auto began = listener->began; began && !began(touch))
            continue;
        // Held weakly, as the node may be gone before the finger lifts.
        finger.claimants.emplace_back(node);
        if (swallows) {
            finger.swallowed = true;
            break;
        }
    }
    fingers_.push_back(finger);
    if (!finger.swallowed)
        tellMultiTouchListeners(touch, &MultiTouchListener::began);
}

void Input::move(int id, Vec2 position) {
    Finger* found = findFinger(id);
    if (!found)
        return;
    found->touch.previous = std::exchange(found->touch.position, position);
    // A copy, since a callback may change fingers_ and leave `found` dangling.
    const Finger finger = *found;
    for (const auto& node : finger.claimants) {
        // A disabled listener misses the move but keeps its claim, and hears later moves if it is
        // enabled again.
        if (const auto* listener = node ? active(*node, &Listeners::touch) : nullptr)
            notify(listener->moved, finger.touch);
    }
    if (!finger.swallowed)
        tellMultiTouchListeners(finger.touch, &MultiTouchListener::moved);
}

void Input::lift(int id, bool cancelled) {
    Finger* found = findFinger(id);
    if (!found)
        return;
    const Finger finger = std::move(*found);
    // Taken out before the callbacks, so that they cannot lift the same finger twice.
    fingers_.erase(fingers_.begin() + (found - fingers_.data()));
    for (const auto& node : finger.claimants) {
        if (!node || !node->isRunning())
            continue;
        const TouchListener& listener = *node->listeners()->touch;
        // A claimant whose listener was disabled in the meantime hears "cancelled", even if the
        // finger was properly lifted.
        notify(cancelled || !listener.enabled ? listener.cancelled : listener.ended, finger.touch);
    }
    if (!finger.swallowed)
        tellMultiTouchListeners(finger.touch, &MultiTouchListener::ended);
}

bool Input::isHeld(Key key) const {
    return std::ranges::find(heldKeys_, key) != heldKeys_.end();
}

void Input::releaseKey(Key key) {
    // The key was not held: its press went to the text sink, or releaseEverything() has dropped
    // it.
    if (std::erase(heldKeys_, key) == 0)
        return;
    if (findFinger(fingerOf(key))) {
        lift(fingerOf(key), false);
        // A pad lets go of all its buttons when its finger lifts, so the keys that are still held press again.
        for (const Key held : std::vector(heldKeys_)) {
            // Moves the finger to where it already is, which only repeats the "moved" call, with a
            // delta of zero.
            if (const Finger* finger = findFinger(fingerOf(held)))
                move(fingerOf(held), finger->touch.position);
        }
    }

    // Chosen beforehand: a listener that this key switches on must not hear the same key.
    auto nodes = listeningNodes();
    std::erase_if(nodes, [](const Node* node) { return !active(*node, &Listeners::key); });
    for (const Node* node : nodes) {
        // Checked a second time, because an earlier callback may have switched this listener off.
        if (const auto* listener = active(*node, &Listeners::key))
            notify(listener->released, key);
    }
}

void Input::updateTiedFingers() {
    // Nothing to lift here: releaseKey() has already lifted the finger of a key that was let go.
    if (heldKeys_.empty())
        return;
    const auto nodes = listeningNodes();
    for (const Key key : std::vector(heldKeys_)) {
        // Takes the topmost node tied to the key whose middle is shown and uncovered. While a text
        // sink is set none qualifies, so typing cancels the tied fingers.
        const auto button = std::ranges::find_if(nodes, [&](const Node* node) {
            if (node->listeners()->tiedKey != key || textSink_)
                return false;
            const Vec2 middle = node->toWorld(node->size().center());
            return node->isRunning() && node->isShownAt(middle) && isUncovered(*node, middle);
        });
        if (button == nodes.end())
            lift(fingerOf(key), true);
        else if (!findFinger(fingerOf(key)))
            press(fingerOf(key), (*button)->toWorld((*button)->size().center()));
    }
}

void Input::updateTilt() {
    const float wanted = (isHeld(Key::Right) ? kFullTilt : 0) - (isHeld(Key::Left) ? kFullTilt : 0);
    // Moves at most one step towards the wanted tilt and lands exactly on it, so the comparison
    // with 0 below holds. Left and Right together want 0.
    const float before = std::exchange(tilt_, std::clamp(wanted, tilt_ - kTiltStep, tilt_ + kTiltStep));
    // The frame that returns to level is still reported, since `before` is not 0 then. After that,
    // one level frame in 15 is.
    if (before == 0 && tilt_ == 0 && ++levelFrames_ % kLevelReportFrames != 0)
        return;
    for (const Node* node : listeningNodes()) {
        if (const auto* listener = active(*node, &Listeners::tilt))
            notify(listener->tilted, tilt_);
    }
}

} // namespace engine
