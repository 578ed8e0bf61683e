// Shows its children only where its stencil draws, or only where it does not.
#pragma once

#include "engine/render/Shape.h"

namespace engine {

class ClipNode : public Node {
public:
    /// `stencil` is a Shape, placed in this node's space like a child; it may be moved or hidden later.
    explicit ClipNode(Ref<Shape> stencil, bool inverted = false);

    /// Clips to a box in the node's own space.
    static Ref<ClipNode> toRect(const Rect& box);

    Shape& stencil() const { return *stencil_; }

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) const override;
    bool clipsAway(Vec2 world) const override;

private:
    Ref<Shape> stencil_;
    bool inverted_;
};

} // namespace engine
