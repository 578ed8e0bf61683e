/*
 * Keeps the scene tree in drawing order and passes entering, leaving, drawing and transforms down
 * or up through it. Attaching to a running parent enters the child's whole subtree, and detaching
 * exits it; tasks are stopped separately, so a node that merely changes parents keeps them.
 * Actions and timers are both tasks, listed here and handed to the scheduler, and are stopped
 * through one filter function.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Scheduler.h"

#include <algorithm>
#include <cassert>
#include <numbers>

namespace engine {

Node::Node() = default;

Node::~Node() {
    // The scheduler was handed these tasks too, so they must be told that their node is gone.
    // Children held by other Refs may outlive it, hence the cleared parent below.
    for (const auto& task : tasks_)
        task->stop();
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Node::attach(Node& child, int depth) {
    assert(&child != this);
    // Detaching may drop the former parent's Ref, so this one keeps the child alive until it is
    // inserted.
    const Ref<Node> held(&child);
    child.detach();
    child.parent_ = this;
    child.depth_ = depth;
    insertChild(held);
    if (running_)
        child.enter();
}

void Node::insertChild(Ref<Node> child) {
    // Lands behind equal depths: a new 0 among 0, 0, 5 goes to index 2. Relies on the list being
    // sorted already.
    const auto place =
        std::ranges::upper_bound(children_, child->depth_, {}, [](const Ref<Node>& node) { return node->depth_; });
    children_.insert(place, std::move(child));
}

void Node::detach() {
    exit();
    // Asked only now: a node may take itself out while it exits.
    if (Node* parent = std::exchange(parent_, nullptr))
        std::erase(parent->children_, this);
}

void Node::removeFromParent() {
    if (!parent_)
        return;
    detach();
    stopTree();
}

void Node::removeAllChildren() {
    while (!children_.empty())
        children_.back()->removeFromParent();
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, [](const Ref<Node>& child) { return child->tag_; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setDepth(DrawDepth depth) {
    depth_ = depth.value;
    if (parent_) {
        const Ref<Node> held(this);
        // Moved rather than just renumbered, to keep the list sorted. It becomes the last among
        // equal depths and neither exits nor enters.
        std::erase(parent_->children_, this);
        parent_->insertChild(held);
    }
}

void Node::enter() {
    // The flag changes before the callbacks, so a nested call returns at once.
    if (std::exchange(running_, true))
        return;
    onEnter();
    // Walks a copy, as callbacks may change the list. The check skips children that have moved
    // away, and all the rest once this node has left.
    for (const auto& child : std::vector(children_)) {
        if (running_ && child->parent_ == this)
            child->enter();
    }
}

void Node::exit() {
    if (!std::exchange(running_, false))
        return;
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->exit();
    }
    onExit();
}

void Node::stopTree() {
    stopTasks([](const Task&) { return true; });
    for (const auto& child : children_)
        child->stopTree();
}

void Node::setRotation(float degrees) {
    if (degrees == rotation_)
        return;
    rotation_ = degrees;
    // Negated because degrees run clockwise while y points up: 90 gives a heading of (0, -1).
    // Stored so that transforms need no trigonometry.
    const float radians = -degrees * std::numbers::pi_v<float> / 180;
    heading_ = {std::cos(radians), std::sin(radians)};
}

Transform Node::toParentTransform() const {
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    const Vec2 xAxis = heading_ * scale_.x;
    const Vec2 yAxis = Vec2{-heading_.y, heading_.x} * scale_.y;
    const Vec2 turnedPivot = xAxis * pivot.x + yAxis * pivot.y;
    // For a 100x40 box with a centred anchor and scale 2, the origin lies at the position minus
    // (100, 40), or minus (50, 20) when placed by corner. Unscaled and unturned, the latter is the
    // position itself.
    return {xAxis, yAxis, position_ + (placedByCorner_ ? pivot - turnedPivot : -turnedPivot)};
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

bool Node::isShownAt(Vec2 world) const {
    // The parent is asked about clipping because a node clips its children, not itself.
    return visible_ && (!parent_ || (parent_->isShownAt(world) && !parent_->clipsAway(world)));
}

void Node::setOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
}

void Node::drawTree(Renderer& renderer, const DrawState& parent) const {
    // Ends the whole subtree, whatever opacity the children have.
    if (!visible_ || opacity_ == 0)
        return;
    const float alpha = opacity_ == 255 ? parent.alpha : parent.alpha * static_cast<float>(opacity_) / 255;
    drawWithChildren(renderer, {parent.transform * toParentTransform(), alpha});
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& state) const {
    auto child = children_.begin();
    // Sorted depths let one iterator serve both loops: negative depths before the node's own
    // picture, the others after it.
    for (; child != children_.end() && (*child)->depth_ < 0; ++child)
        (*child)->drawTree(renderer, state);
    draw(renderer, state);
    for (; child != children_.end(); ++child)
        (*child)->drawTree(renderer, state);
}

void Node::start(Ref<Task> task) {
    // Tasks that stopped by other means are still listed, so they are cleared out before the list
    // grows.
    std::erase_if(tasks_, [](const Ref<Task>& old) { return old->isStopped(); });
    tasks_.push_back(task);
    scheduler().add(std::move(task));
}

void Node::stopTasks(const std::function<bool(const Task&)>& chosen) {
    for (const auto& task : tasks_) {
        if (chosen(*task))
            task->stop();
    }
    std::erase_if(tasks_, [](const Ref<Task>& task) { return task->isStopped(); });
}

void Node::run(ActionPtr action, int tag) {
    start(make<Task>(*this, std::move(action), tag));
}

void Node::stopAction(int tag) {
    // Actions run without a tag share kNoTag, so passing that value stops all of them.
    stopTasks([tag](const Task& task) { return task.isAction() && task.tag() == tag; });
}

void Node::stopAllActions() {
    stopTasks(&Task::isAction);
}

bool Node::hasActions() const {
    return std::ranges::any_of(tasks_, [](const Ref<Task>& task) { return task->isAction() && !task->isStopped(); });
}

void Node::every(std::string_view name, float seconds, std::function<void(float)> callback) {
    // Keeps timer names unique within the node; actions are not touched.
    stopTimer(name);
    start(make<Task>(this, std::string(name), seconds, true, std::move(callback)));
}

void Node::after(std::string_view name, float seconds, std::function<void()> callback) {
    stopTimer(name);
    start(make<Task>(this, std::string(name), seconds, false, [callback = std::move(callback)](float) { callback(); }));
}

void Node::stopTimer(std::string_view name) {
    stopTasks([name](const Task& task) { return !task.isAction() && task.name() == name; });
}

void Node::stopAllTimers() {
    stopTasks([](const Task& task) { return !task.isAction(); });
}

Listeners& Node::ownListeners() {
    // Made on first use, so listeners() stays null for a node that never asked for input.
    if (!listeners_)
        listeners_ = std::make_unique<Listeners>();
    return *listeners_;
}

TouchListener* Node::listen(TouchListener listener) {
    return &ownListeners().touch.emplace(std::move(listener));
}

MultiTouchListener* Node::listen(MultiTouchListener listener) {
    return &ownListeners().multiTouch.emplace(std::move(listener));
}

KeyListener* Node::listen(KeyListener listener) {
    return &ownListeners().key.emplace(std::move(listener));
}

TiltListener* Node::listen(TiltListener listener) {
    return &ownListeners().tilt.emplace(std::move(listener));
}

void Node::tieToKey(Key key) {
    ownListeners().tiedKey = key;
}

} // namespace engine
