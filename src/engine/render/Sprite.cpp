/*
 * Shows a frame, mirrored if asked, over the node's whole box. The ways to change the picture all
 * end in setFrame() with a frame, which keeps node size and picture in step.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite::Sprite(Ref<SpriteFrame> frame) {
    setAnchor(anchor::kCenter);
    setFrame(std::move(frame));
}

Ref<Sprite> Sprite::fromFrame(std::string_view name) {
    return make<Sprite>(frames().get(name));
}

Ref<Sprite> Sprite::fromFile(std::string_view file) {
    return make<Sprite>(textures().loadFrame(file));
}

void Sprite::setFrame(Ref<SpriteFrame> frame) {
    frame_ = std::move(frame);
    // Replaces any size set before; without a frame the size becomes zero.
    setSize(frame_ ? frame_->size() : Size{});
}

void Sprite::setFrame(std::string_view name) {
    setFrame(frames().get(name));
}

void Sprite::setFile(std::string_view file) {
    setFrame(textures().loadFrame(file));
}

std::string_view Sprite::caption() const {
    return frame_ ? frame_->name() : std::string_view();
}

void Sprite::draw(Renderer& renderer, const DrawState& state) const {
    if (!frame_)
        return;
    Rect uv = frame_->uv();
    // Starts at the far edge and runs back: x 0.25 with width 0.5 becomes x 0.75 with width -0.5.
    if (flippedX_)
        uv = {uv.right(), uv.y, -uv.width, uv.height};
    if (flippedY_)
        uv = {uv.x, uv.top(), uv.width, -uv.height};
    renderer.drawQuad({Rect::of(size()), uv}, state.transform,
                      {&frame_->texture(), color(), state.alpha, blend_, frame_->isOpaque()});
}

} // namespace engine
