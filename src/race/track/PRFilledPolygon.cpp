/*
 * Cuts an outline into triangles, gives their corners texture coordinates and draws them with a
 * repeating texture. A new texture and new points both lead to calculateTextureCoordinates(), so
 * either can be replaced later. The triangulator must be set before the points, because
 * setPoints() uses it at once.
 */
#include "race/track/PRFilledPolygon.h"

#include "race/physics/Kvb2Utils.h"

namespace cliffhop {

Ref<PRFilledPolygon> PRFilledPolygon::filledPolygonWithPointsAndTexture(std::span<const Vec2> points,
                                                                        Ref<Texture> texture) {
    auto polygon = make<PRFilledPolygon>();
    polygon->initWithPointsAndTexture(points, std::move(texture));
    return polygon;
}

Ref<PRFilledPolygon>
PRFilledPolygon::filledPolygonWithPointsAndTextureUsingTriangulator(std::span<const Vec2> points, Ref<Texture> texture,
                                                                    PRPolygonTriangulator triangulator) {
    auto polygon = make<PRFilledPolygon>();
    polygon->initWithPointsandTextureusingTriangulator(points, std::move(texture), triangulator);
    return polygon;
}

void PRFilledPolygon::initWithPointsAndTexture(std::span<const Vec2> points, Ref<Texture> texture) {
    setTexture(std::move(texture));
    setPoints(points);
}

void PRFilledPolygon::initWithPointsandTextureusingTriangulator(std::span<const Vec2> points, Ref<Texture> texture,
                                                                PRPolygonTriangulator triangulator) {
    triangulator_ = triangulator;
    initWithPointsAndTexture(points, std::move(texture));
}

void PRFilledPolygon::setTexture(Ref<Texture> texture) {
    texture_ = std::move(texture);
    // Repeat is needed because the coordinates run past 1 wherever the polygon is larger than the
    // picture.
    if (texture_)
        texture_->setSampling(Texture::Filter::Nearest, Texture::Wrap::Repeat);
    calculateTextureCoordinates();
}

void PRFilledPolygon::setPoints(std::span<const Vec2> points) {
    bounds_ = boundsOf(points);
    vertices_.clear();
    for (const Vec2 corner : triangulator_.triangulateVertices(points))
        vertices_.push_back({.position = corner});
    calculateTextureCoordinates();
}

void PRFilledPolygon::calculateTextureCoordinates() {
    if (!texture_)
        return;
    // The width is the period on both axes, so one copy of the picture covers a square. With a
    // width of 256 and a left edge at 1000, start.x is 3 * 256 = 768, and that edge gets u = 232 /
    // 256 = 0.90625 in place of 3.90625, which is the same spot in the pattern.
    const float period = texture_->size().width;
    // Whole repeats are taken off: far along a track, the graphics card would lose the fraction.
    const Vec2 start = Vec2{std::floor(bounds_.x / period), std::floor(bounds_.y / period)} * period;
    for (Vertex& vertex : vertices_) {
        const Vec2 repeats = (vertex.position - start) / period;
        // Turned over, so that v falls as y rises.
        vertex.uv = {repeats.x, 1 - repeats.y};
    }
}

void PRFilledPolygon::draw(Renderer& renderer, const DrawState& state) const {
    if (texture_ && !vertices_.empty() && renderer.isOnScreen(state.transform.apply(bounds_)))
        renderer.drawTriangles(vertices_, state.transform, texture_.get(), blend_, state.alpha);
}

Rect boundsOf(std::span<const Vec2> points) {
    if (points.empty())
        return {};
    // Starting from a point and not from zero keeps the box from being stretched to the origin.
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2 point : points)
        Kvb2Utils::checkAABBRect(point, low.x, low.y, high.x, high.y);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace cliffhop
