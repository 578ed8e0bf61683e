/*
 * Draws a picture as nine quads cut by a 3 by 3 grid. Each axis is cut separately, once in the
 * picture and once in the node, and draw() pairs the two sets of cuts into boxes and texture
 * coordinates.
 */
#include "engine/render/NineSlice.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// The four cuts along one axis, in the picture and in the node.
struct Cuts {
    std::array<float, 4> picture;
    std::array<float, 4> node;
};

Cuts cut(float pictureLength, float centerStart, float centerLength, float nodeLength) {
    // A centre that reaches beyond the picture is trimmed to it, so the cuts never run backwards.
    const float start = std::clamp(centerStart, 0.0f, pictureLength);
    const float end = std::clamp(centerStart + centerLength, start, pictureLength);
    const float corners = start + pictureLength - end;
    // In a node too small for its corners, they shrink to meet.
    const float scale = corners > 0 ? std::min(nodeLength / corners, 1.0f) : 1;
    return {{0, start, end, pictureLength}, {0, start * scale, nodeLength - (pictureLength - end) * scale, nodeLength}};
}

} // namespace

NineSlice::NineSlice(Ref<SpriteFrame> frame, Rect center) : frame_(std::move(frame)), center_(center) {
    setAnchor(anchor::kCenter);
    if (frame_)
        setSize(frame_->size());
    // Must follow setSize(), as the thirds are taken from the node's size, which at this point is
    // the picture's.
    if (center_.width <= 0 || center_.height <= 0)
        center_ = {width() / 3, height() / 3, width() / 3, height() / 3};
}

Ref<NineSlice> NineSlice::fromFrame(std::string_view name, Rect center) {
    return make<NineSlice>(frames().get(name), center);
}

Ref<NineSlice> NineSlice::fromFile(std::string_view file, Rect center) {
    return make<NineSlice>(textures().loadFrame(file), center);
}

std::string_view NineSlice::caption() const {
    return frame_ ? frame_->name() : std::string_view();
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) const {
    if (!frame_)
        return;
    const Cuts across = cut(frame_->size().width, center_.x, center_.width, width());
    const Cuts down = cut(frame_->size().height, center_.y, center_.height, height());

    std::array<Quad, 9> quads;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const std::size_t x = i % 3;
        const std::size_t y = i / 3;
        // Cuts are measured from the top, but the node's y runs upwards. In a node 100 high, a top
        // row from 0 to 10 becomes a box at y = 90.
        quads[i].box = {across.node[x], height() - down.node[y + 1], across.node[x + 1] - across.node[x],
                        down.node[y + 1] - down.node[y]};
        quads[i].uv = frame_->uvOf({across.picture[x], down.picture[y], across.picture[x + 1] - across.picture[x],
                                    down.picture[y + 1] - down.picture[y]});
    }
    renderer.drawQuads(quads, state.transform,
                       {&frame_->texture(), color(), state.alpha, Blend::Normal, frame_->isOpaque()});
}

} // namespace engine
