/*
 * Gathers triangles in the window's space into batches by material and hands them to the device
 * late, so that many can share a draw call. Both draw methods move corners through the transform,
 * drop what the current clip hides, premultiply the colours and let the batch list choose the
 * batch. Waiting batches go out at the end of the frame and before a clip changes, because scissor
 * and stencil are device state and would otherwise cut triangles gathered earlier. Drawing and
 * clipping rely on the device and the bottom clip that beginFrame() sets up.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Service.h"
#include "engine/render/BatchList.h"
#include "engine/render/Device.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr unsigned kStencilBits = 0xff;
/// Blending an opaque picture smaller than this costs less than the draw call that would spare it.
constexpr float kLeastUnblendedArea = 96 * 96;

Rect intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    // Boxes that lie apart give a negative extent here, which the next line turns into an empty
    // box.
    const Rect shared{x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
    return shared.width > 0 && shared.height > 0 ? shared : Rect{};
}

Rect boxAround(std::span<const Vertex> vertices) {
    if (vertices.empty())
        return {};
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Light that hides nothing of what lies behind it is added to it, so both blends share one draw call.
Color premultiplied(Color color, float alpha, Blend blend) {
    // The colour's own alpha and the node's multiply: a red of 200 with alpha 128, drawn at 0.5,
    // has a cover of 0.25 and becomes 50.
    const float cover = static_cast<float>(color.a) / 255 * std::clamp(alpha, 0.0f, 1.0f);
    const auto scaled = [cover](float channel) { return static_cast<std::uint8_t>(channel * cover + 0.5f); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(blend == Blend::Additive ? 0 : 255)};
}

Shading shadingOf(const Paint& paint) {
    if (!paint.texture)
        return Shading::Plain;
    return paint.brightOnly ? Shading::BrightOnly : Shading::Textured;
}

} // namespace

/// The state inside one clip and all those around it.
struct Renderer::Clip {
    Rect visible;
    unsigned stencilMask = 0;
    unsigned stencilValue = 0;
    unsigned ownBit = 0;
    std::vector<Vertex> marked; ///< The triangles under which ownBit is set.
};

Renderer::Renderer() : batches_(std::make_unique<BatchList>()) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Rect& viewport, Size windowSize) {
    if (!device_)
        device_ = std::make_unique<Device>();
    viewport_ = viewport;
    windowSize_ = windowSize;
    batches_->setWindowSize(windowSize);
    device_->beginFrame(viewport, windowSize);
    // The bottom clip is the whole window with no stencil bits. It stays for the frame, so
    // clips_.back() has something to return outside every pushClip().
    clips_.assign(1, {Rect::of(windowSize)});
    applyClip();
}

void Renderer::endFrame() {
    // The batches still waiting have to be drawn before the calls are counted.
    flush();
    drawCalls_ = device_->drawCalls();
}

bool Renderer::isOnScreen(const Rect& worldBox) const {
    // An empty clip is ruled out by its width first, as its box still has a position that might
    // lie within worldBox.
    return visible_.width > 0 && visible_.intersects(worldBox);
}

Transform Renderer::snapped(Transform transform) const {
    // Frame pixels for one design pixel. With 2 of them, an origin at 10.3 is 20.6 pixels, rounds
    // to 21 and comes back as 10.5.
    const float across = viewport_.width / windowSize_.width;
    const float up = viewport_.height / windowSize_.height;
    transform.origin = {std::round(transform.origin.x * across) / across, std::round(transform.origin.y * up) / up};
    return transform;
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, const Transform& transform, Texture* texture,
                             Blend blend, float alpha) {
    if (alpha <= 0)
        return;
    const bool opaque = (!texture || texture->isOpaque()) && alpha >= 1 && blend == Blend::Normal &&
                        std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
    const Material material{texture, texture ? Shading::Textured : Shading::Plain, !opaque};

    seen_.clear();
    // Takes three vertices at a time; one or two left over at the end are ignored.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        std::array triangle{vertices[0], vertices[1], vertices[2]};
        for (Vertex& corner : triangle)
            corner.position = transform.apply(corner.position);
        if (!isOnScreen(boxAround(triangle)))
            continue;
        for (const Vertex& corner : triangle)
            seen_.push_back({corner.position, corner.uv, premultiplied(corner.color, alpha, blend)});
    }
    if (!seen_.empty()) {
        auto& batch = batches_->place(material, boxAround(seen_));
        batch.insert(batch.end(), seen_.begin(), seen_.end());
    }
}

void Renderer::drawQuads(std::span<const Quad> quads, const Transform& transform, const Paint& paint) {
    const Color color = premultiplied(paint.color, paint.alpha, paint.blend);
    // Compares all four channels, because additive light has an alpha of 0 and must still be
    // drawn.
    if (color == Color{0, 0, 0, 0})
        return;
    const bool opaque = color.a == 255 && (!paint.texture || paint.opaque);

    for (const auto& [box, uv] : quads) {
        // The box's origin is its lower-left corner while texture rows count downwards, so the
        // lower corners take uv.top() and the upper ones uv.y.
        const Vec2 corner = transform.apply(box.origin());
        const Vec2 across = transform.xAxis * box.width;
        const Vec2 up = transform.yAxis * box.height;
        const std::array<Vertex, 4> corners{{{corner, {uv.x, uv.top()}, color},
                                             {corner + across, {uv.right(), uv.top()}, color},
                                             {corner + across + up, {uv.right(), uv.y}, color},
                                             {corner + up, {uv.x, uv.y}, color}}};
        const Rect worldBox = boxAround(corners);
        const float area = worldBox.width * worldBox.height;
        // Written as a negation so that an area that is not a number is skipped too.
        if (!(area > 0) || !isOnScreen(worldBox))
            continue;
        // A small opaque quad is treated as blended so that it can join blended neighbours: 64 by
        // 64 is 4096, below the limit of 9216.
        const Material material{paint.texture, shadingOf(paint), !opaque || area < kLeastUnblendedArea};
        auto& batch = batches_->place(material, worldBox);
        batch.insert(batch.end(), {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    }
}

void Renderer::pushClip(const Rect& worldBox) {
    // What was gathered so far belongs to the outer clip and must be drawn while that is still in
    // force.
    flush();
    const Clip& outer = clips_.back();
    // The new clip is complete before the vector grows, which matters because growth may move the
    // clip that `outer` refers to.
    clips_.push_back({intersection(worldBox, outer.visible), outer.stencilMask, outer.stencilValue});
    applyClip();
}

void Renderer::pushClip(std::span<const Vertex> triangles, const Transform& transform, bool inverted) {
    std::vector<Vertex> marked(triangles.begin(), triangles.end());
    for (Vertex& vertex : marked)
        vertex.position = transform.apply(vertex.position);
    // The outside of the triangles can reach anywhere, so an inverted clip keeps the scissor it
    // had.
    pushClip(inverted ? visible_ : boxAround(marked));

    // Each clip takes the next free bit. One nested deeper than there are bits keeps only its scissor.
    Clip& clip = clips_.back();
    // The mask is an unbroken run of low bits, so adding 1 gives the next free one: 0 gives 1, 1
    // gives 2, 3 gives 4. A full mask of 255 gives 256, which is cut to 0.
    const unsigned bit = (clip.stencilMask + 1) & kStencilBits;
    // With its triangles out of sight a clip needs no bit: an inverted one takes nothing away, and
    // the scissor of the other kind is already empty.
    if (bit == 0 || !isOnScreen(boxAround(marked)))
        return;
    clip.ownBit = bit;
    clip.stencilMask |= bit;
    // An inverted clip asks for its bit to be 0, that is, for pixels its triangles did not mark.
    // Inside a plain clip with bit 1 it has mask 3 and value 1.
    clip.stencilValue |= inverted ? 0 : bit;
    clip.marked = std::move(marked);
    device_->markStencil(clip.marked, bit, true);
    applyClip();
}

void Renderer::popClip() {
    // Draws the clip's contents before its bit is taken back from the same triangles, which leaves
    // the bit free for the next clip at this depth. Each call needs its pushClip(), since
    // applyClip() must find a clip below.
    flush();
    if (const Clip& clip = clips_.back(); clip.ownBit != 0)
        device_->markStencil(clip.marked, clip.ownBit, false);
    clips_.pop_back();
    applyClip();
}

Image Renderer::readFrame() const {
    const Size size = director().frameSize();
    return device_ ? device_->read(static_cast<int>(size.width), static_cast<int>(size.height)) : Image{};
}

void Renderer::flush() {
    // The order of the list is the order of drawing, so later batches cover earlier ones.
    for (const Batch& batch : batches_->batches())
        device_->draw(batch.material, batch.vertices);
    batches_->clear();
}

void Renderer::applyClip() {
    const Clip& clip = clips_.back();
    // Kept beside the device's scissor so that isOnScreen() can drop hidden shapes before they
    // reach a batch.
    visible_ = clip.visible;
    device_->setScissor(toPixels(clip.visible));
    device_->requireStencil(clip.stencilMask, clip.stencilValue);
}

Rect Renderer::toPixels(const Rect& worldBox) const {
    // Scales to the viewport, then moves by its corner: with 2 pixels to a design pixel and a
    // viewport starting at 100, an x of 10 becomes 120.
    const Transform toFrame{
        {viewport_.width / windowSize_.width, 0}, {0, viewport_.height / windowSize_.height}, viewport_.origin()};
    return toFrame.apply(worldBox);
}

Renderer& renderer() {
    return service<Renderer>();
}

} // namespace engine
