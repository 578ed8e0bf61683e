// A panel over a shaded screen. It is built hidden, takes every touch while it shows, and closes once: from the
// moment that it starts to close, nothing on it can be pressed.
#pragma once

#include "engine/scene/Layer.h"
#include "kit/base/Namespace.h"

#include <functional>

namespace cliffhop {

class ModalPanel : public Layer {
public:
    /// The close button, and what the back key does.
    virtual void btnClosePress() = 0;

    bool isClosing() const { return shield_->isVisible(); }
    /// Showing, and not yet closing.
    bool isOpen() const { return isVisible() && !isClosing(); }

protected:
    explicit ModalPanel(int shadeAlpha = 99);

    /// Adds the node that pops in and out.
    template <class T>
    T* setPanel(const Ref<T>& panel, Vec2 position, DrawDepth depth = 1) {
        panel_ = panel.get();
        return add(panel, position, depth);
    }
    Node& panel() const { return *panel_; }

    /// Shows it, with the panel growing from nothing.
    void open();
    /// Shows it, with the panel doing `entrance`, or just standing there when that is null.
    void open(ActionPtr entrance);

    /// Shrinks the panel away in 0.3 s, hides it and calls `closed`. Nothing unless it is open.
    void close(std::function<void()> closed);
    /// The same with the panel doing `exit`.
    void close(ActionPtr exit, std::function<void()> closed);
    /// Hides it without ado, and forgets a closing that is under way.
    void closeAtOnce();

private:
    Node* panel_ = nullptr;
    Node* shield_;
};

} // namespace cliffhop
