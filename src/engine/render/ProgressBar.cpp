/*
 * Draws the left share of a picture, as large as a percentage says. The node keeps the whole
 * picture's size at any percentage, so layout and anchor don't shift as the bar fills. Without a
 * frame it draws nothing.
 */
#include "engine/render/ProgressBar.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

ProgressBar::ProgressBar(Ref<SpriteFrame> frame) : frame_(std::move(frame)) {
    setAnchor(anchor::kCenter);
    if (frame_)
        setSize(frame_->size());
}

Ref<ProgressBar> ProgressBar::fromFrame(std::string_view name) {
    return make<ProgressBar>(frames().get(name));
}

void ProgressBar::setPercent(float percent) {
    // Written so that 0 / 0, the share of an empty total, gives an empty bar.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

std::string_view ProgressBar::caption() const {
    return frame_ ? frame_->name() : std::string_view();
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) const {
    if (!frame_)
        return;
    Quad quad{Rect::of(size()), frame_->uv()};
    // Box and texture part shrink alike, so the picture is cut off and not squeezed: at 25
    // percent, a frame 200 wide shows its left quarter, 50 wide.
    quad.box.width *= percent_ / 100;
    quad.uv.width *= percent_ / 100;
    renderer.drawQuad(quad, state.transform,
                      {&frame_->texture(), color(), state.alpha, Blend::Normal, frame_->isOpaque()});
}

} // namespace engine
