// Buttons that share one finger: a Menu, and the MenuItems that are its children.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A button of up to three faces, anchored at its centre and as large as its normal face.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem& sender)>;

    /// The normal face stands in for the others when they are null.
    MenuItem(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled, Callback callback);

    void setNormalFace(Ref<Node> face);
    void setSelectedFace(Ref<Node> face);
    void setDisabledFace(Ref<Node> face);
    Node* normalFace() const { return normal_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Keeps the selected face showing without a finger, as on a tab or a ticked box.
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    /// Calls back as a tap would.
    void activate();

    /// Tints the faces.
    void setColor(Color color) override;

private:
    friend class Menu;

    void setPressed(bool pressed);
    void replaceFace(Node*& slot, const Ref<Node>& face);
    void showFace();

    Callback callback_;
    Node* normal_ = nullptr;
    Node* selectedFace_ = nullptr;
    Node* disabled_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
    bool pressed_ = false;
};

/// A point from which its items are placed. A finger that comes down on a shown and enabled item is swallowed,
/// and activates the item on which it is lifted; where items overlap, the one on top counts.
class Menu : public Node {
public:
    Menu();

    bool isEnabled() const { return listener_->enabled; }
    void setEnabled(bool enabled);

protected:
    void onExit() override;

private:
    MenuItem* itemAt(Vec2 world) const;
    void press(MenuItem* item);
    void letGo();

    TouchListener* listener_;
    Weak<MenuItem> pressed_;
    bool tracking_ = false;
};

} // namespace engine
