// Filled convex polygons around the node's position. Also the stencil of a ClipNode.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

class Shape : public Node {
public:
    /// A line centred on a polygon's edge.
    struct Border {
        float width;
        Color color;
    };

    /// The corners go round either way.
    void addPolygon(std::span<const Vec2> corners, Color fill = kWhite, Border border = {});
    void addRect(const Rect& box, Color fill = kWhite, Border border = {});
    void addCircle(Vec2 center, float radius, int corners, Color fill = kWhite, Border border = {});
    void clear();

    /// Whether it draws on a point of its own space.
    bool covers(Vec2 point) const;
    std::span<const Vertex> triangles() const { return triangles_; }
    /// Its box, when it is one borderless addRect() and nothing else.
    const std::optional<Rect>& soleRect() const { return soleRect_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    void addBorder(std::span<const Vec2> corners, Border border);

    std::vector<Vertex> triangles_;
    std::optional<Rect> soleRect_;
};

} // namespace engine
