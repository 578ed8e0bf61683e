// A node of the scene tree: a box with a place, children, actions, timers and listeners.
//
// Lengths are design pixels, y points up and rotation is in degrees, clockwise. Children are placed from the
// lower-left corner of their parent's content box. A parent owns its children, so a plain pointer to a child is
// good for as long as the child stays in the tree; hold any other node by a Ref or a Weak.
//
// Actions, timers and listeners work only while the node is in the running scene. Their callbacks may add and
// remove anything, themselves included.
#pragma once

#include "engine/Forward.h"
#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/input/Listeners.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Task;

/// A child's place in the drawing order, as a number or an enumerator. Lower depths are drawn first, negative
/// ones before the parent itself; equal depths are drawn in the order added.
struct DrawDepth {
    constexpr DrawDepth(int depth = 0) : value(depth) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr DrawDepth(Enum depth) : value(static_cast<int>(depth)) {}

    int value;
};

/// What a node inherits while the tree is drawn.
struct DrawState {
    Transform transform; ///< From the node's own space to the window's.
    float alpha = 1;     ///< The product of its opacity and its ancestors'.
};

class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // The tree.

    /// Adds `child`, taking it from its former parent with its actions and timers, and returns it.
    template <class T>
    T* add(const Ref<T>& child, DrawDepth depth = {}) {
        attach(*child, depth.value);
        return child.get();
    }
    template <class T>
    T* add(const Ref<T>& child, Vec2 position, DrawDepth depth = {}) {
        child->setPosition(position);
        return add(child, depth);
    }
    /// Leaves the tree and stops the actions and timers of this node and all below it. Harmless without a parent.
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order. Walk a copy when the loop adds or removes children.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first child with that tag; null when there is none or it is not a T.
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    int depth() const { return depth_; }
    void setDepth(DrawDepth depth);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Whether it is in the running scene.
    bool isRunning() const { return running_; }

    // Place and shape.

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }

    /// The point of the content box, in fractions of it, that stands on the position and about which the node
    /// scales and turns. The lower-left corner for a plain node; the centre for pictures, labels and buttons.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }

    /// The content box, before scaling.
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    void setSize(Size size) { size_ = size; }

    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }

    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().unapply(world); }
    /// The upright box around the content box, in the parent's space and in the window's.
    Rect boundingBox() const { return toParentTransform().apply(Rect::of(size_)); }
    Rect worldBox() const { return toWorldTransform().apply(Rect::of(size_)); }
    bool containsWorldPoint(Vec2 world) const { return Rect::of(size_).contains(toLocal(world)); }

    // Look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, with every ancestor visible.
    bool isShown() const;
    /// Shown, and not clipped away at that point of the window.
    bool isShownAt(Vec2 world) const;

    /// 0 to 255. It fades the node's children with it.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    /// Multiplies the node's own picture, not its children's.
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }

    /// The name of the picture or the text that the node shows, by which tools find it; else empty.
    virtual std::string_view caption() const { return {}; }

    /// Draws the node and its children. `parent` is the state of its parent.
    void drawTree(Renderer& renderer, const DrawState& parent) const;

    // Actions and timers. One that a timer or an action starts takes its first step in the next frame.

    void run(ActionPtr action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasActions() const;

    /// Calls back every `seconds`, rounded to whole frames, with that time. It replaces a timer of the same name.
    void every(std::string_view name, float seconds, std::function<void(float elapsed)> callback);
    /// Calls back once, in the next frame at the earliest. It replaces a timer of the same name.
    void after(std::string_view name, float seconds, std::function<void()> callback);
    void stopTimer(std::string_view name);
    void stopAllTimers();

    /// Holds this node's own actions and timers; its children's go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Input. A node has at most one listener of each kind, which lives as long as the node: a second call
    // overwrites the first in place.

    TouchListener* listen(TouchListener listener);
    MultiTouchListener* listen(MultiTouchListener listener);
    KeyListener* listen(KeyListener listener);
    TiltListener* listen(TiltListener listener);
    /// Holding `key` is then a finger on the middle of this node, while it is shown and uncovered.
    void tieToKey(Key key);
    const Listeners* listeners() const { return listeners_.get(); }

protected:
    /// The node has joined the running scene; its children follow.
    virtual void onEnter() {}
    /// The node has left the running scene, after its children.
    virtual void onExit() {}

    /// The node's own picture. Overriding it is how to draw something new.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) const {}
    /// The node's own picture between its children; a node that clips wraps this.
    virtual void drawWithChildren(Renderer& renderer, const DrawState& state) const;
    /// Whether the node hides its children at that point of the window.
    virtual bool clipsAway(Vec2 /*world*/) const { return false; }

    /// The position then names the lower-left corner, and the anchor only the pivot.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class Director;

    void attach(Node& child, int depth);
    void detach();
    void insertChild(Ref<Node> child);
    Node* findChild(int tag) const;
    void enter();
    void exit();
    void stopTree();
    void start(Ref<Task> task);
    void stopTasks(const std::function<bool(const Task&)>& chosen);
    Listeners& ownListeners();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Task>> tasks_;
    std::unique_ptr<Listeners> listeners_;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 heading_{1, 0}; // Where the rotation turns the x axis.
    Size size_;
    float rotation_ = 0;
    int depth_ = 0;
    int tag_ = kNoTag;
    int opacity_ = 255;
    Color color_;
    bool visible_ = true;
    bool running_ = false;
    bool paused_ = false;
    bool placedByCorner_ = false;
};

} // namespace engine
