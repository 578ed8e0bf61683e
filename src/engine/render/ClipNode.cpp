/*
 * Clips its children by pushing a clip on the renderer, drawing them, and popping it again. The
 * same rule, asked for a single point, decides what clipsAway() reports, so the two must change
 * together.
 */
#include "engine/render/ClipNode.h"

namespace engine {
namespace {

bool isUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

} // namespace

ClipNode::ClipNode(Ref<Shape> stencil, bool inverted) : stencil_(std::move(stencil)), inverted_(inverted) {}

Ref<ClipNode> ClipNode::toRect(const Rect& box) {
    auto stencil = make<Shape>();
    stencil->addRect(box);
    return make<ClipNode>(stencil);
}

void ClipNode::drawWithChildren(Renderer& renderer, const DrawState& state) const {
    // A hidden stencil covers nothing: inverted, everything shows; otherwise nothing does.
    if (!stencil_->isVisible()) {
        if (inverted_)
            Node::drawWithChildren(renderer, state);
        return;
    }
    const Transform transform = state.transform * stencil_->toParentTransform();
    // A box that is neither turned nor skewed stays a box, so it can be passed as a plain
    // rectangle. An inverted clip is the outside of a box and needs the triangles.
    if (const auto& box = stencil_->soleRect(); box && !inverted_ && isUpright(transform))
        renderer.pushClip(transform.apply(*box));
    else
        renderer.pushClip(stencil_->triangles(), transform, inverted_);
    Node::drawWithChildren(renderer, state);
    renderer.popClip();
}

bool ClipNode::clipsAway(Vec2 world) const {
    const Vec2 point = stencil_->toParentTransform().unapply(toLocal(world));
    const bool onStencil = stencil_->isVisible() && stencil_->covers(point);
    // Off the stencil with no inversion, both are false and the point is clipped.
    return onStencil == inverted_;
}

} // namespace engine
