/*
 * Shows buttons and turns touches into presses and activations. The menu listens for all its
 * items: it finds the item under the finger, marks it pressed while the finger moves, and
 * activates it on release. An item only picks which of its faces to show from its enabled,
 * selected and pressed flags, so every change of a flag ends in showFace(). Letting go clears both
 * the pressed item and the tracking flag, and has to happen however a touch ends.
 */
#include "engine/widgets/Menu.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

/// Below whatever the item's owner puts on it.
constexpr int kFaceDepth = -1000;

} // namespace

MenuItem::MenuItem(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Callback callback)
    : callback_(std::move(callback)) {
    setAnchor(anchor::kCenter);
    // The normal face comes first because it sets the size by which the other two are centred.
    setNormalFace(std::move(normal));
    setSelectedFace(std::move(selected));
    setDisabledFace(std::move(disabled));
}

void MenuItem::setNormalFace(Ref<Node> face) {
    if (face)
        setSize(face->size());
    // The size is already the new one here, and replaceFace() centres the face by it.
    replaceFace(normal_, face);
}

void MenuItem::setSelectedFace(Ref<Node> face) {
    replaceFace(selectedFace_, face);
}

void MenuItem::setDisabledFace(Ref<Node> face) {
    replaceFace(disabled_, face);
}

void MenuItem::replaceFace(Node*& slot, const Ref<Node>& face) {
    // The old face leaves before the new one is added, so the same face may be set again: the
    // caller's Ref keeps it alive in between.
    if (slot)
        slot->removeFromParent();
    slot = face.get();
    if (face) {
        face->setAnchor(anchor::kCenter);
        add(face, size().center(), kFaceDepth);
    }
    showFace();
}

void MenuItem::showFace() {
    Node* shown = normal_;
    // Disabled outranks selected and pressed, but only if there is a face for it. A disabled item
    // without one can still show its selected face.
    if (!enabled_ && disabled_)
        shown = disabled_;
    else if ((selected_ || pressed_) && selectedFace_)
        shown = selectedFace_;
    for (Node* face : {normal_, selectedFace_, disabled_}) {
        if (face)
            face->setVisible(face == shown);
    }
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showFace();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showFace();
}

void MenuItem::setPressed(bool pressed) {
    pressed_ = pressed;
    showFace();
}

void MenuItem::activate() {
    // Calling a copy lets the callback set another callback, which would otherwise destroy the
    // function while it runs.
    if (const Callback callback = callback_; callback && enabled_)
        callback(*this);
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    for (Node* face : {normal_, selectedFace_, disabled_}) {
        if (face)
            face->setColor(color);
    }
}

Menu::Menu() {
    listener_ = listen(TouchListener{
        .began =
            [this](const Touch& touch) {
                // The first finger sets the flag and goes on; a second one finds it set and is
                // refused until letGo() clears it.
                if (std::exchange(tracking_, true))
                    return false;
                press(itemAt(touch.position));
                return true;
            },
        .moved = [this](const Touch& touch) { press(itemAt(touch.position)); },
        .ended =
            [this](const Touch& touch) {
                // Read before letGo(), which clears pressed_. The press is over before the item is
                // activated, so the callback meets a menu that no longer tracks a finger.
                MenuItem* item = pressed_.get();
                letGo();
                // Something may have opened over the menu since the finger came down.
                if (item && item == itemAt(touch.position) && input().isUncovered(*this, touch.position))
                    item->activate();
            },
        .cancelled = [this](const Touch&) { letGo(); },
        .covers = [this](Vec2 world) { return itemAt(world) != nullptr; },
        .swallows = true,
    });
}

void Menu::setEnabled(bool enabled) {
    listener_->enabled = enabled;
    if (!enabled)
        letGo();
}

// A menu that left the scene in mid-touch would otherwise keep tracking_ set and refuse every
// finger after its return.
void Menu::onExit() {
    letGo();
}

MenuItem* Menu::itemAt(Vec2 world) const {
    // Goes from the last child to the first, so that of two overlapping items the one on top is
    // found.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isEnabled() && item->containsWorldPoint(world) && item->isShownAt(world))
            return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (pressed_)
        pressed_->setPressed(false);
    pressed_ = item;
    if (item)
        item->setPressed(true);
}

void Menu::letGo() {
    press(nullptr);
    tracking_ = false;
}

} // namespace engine
