// A button that stands alone and lets its finger through, so that a list can be dragged by it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Anchored at its centre. A finger that strays further than a tap does gives the press up.
class Button : public Node {
public:
    using Callback = std::function<void(Button& sender)>;

    Button(const Ref<Node>& normal, const Ref<Node>& pressed, Callback callback);

    void setEnabled(bool enabled);

private:
    void setPressed(bool pressed);

    Callback callback_;
    TouchListener* listener_;
    Node* normal_;
    Node* pressed_;
};

} // namespace engine
