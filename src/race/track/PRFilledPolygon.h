// A polygon filled with a repeating texture: the terrain. The pattern starts at the origin of the points' space, so
// neighbouring polygons join without a seam.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "race/track/Triangulate.h"

namespace cliffhop {

class PRFilledPolygon : public Node {
public:
    static Ref<PRFilledPolygon> filledPolygonWithPointsAndTexture(std::span<const Vec2> points, Ref<Texture> texture);
    static Ref<PRFilledPolygon> filledPolygonWithPointsAndTextureUsingTriangulator(std::span<const Vec2> points,
                                                                                   Ref<Texture> texture,
                                                                                   PRPolygonTriangulator triangulator);

    /// Without a texture nothing is drawn.
    void setTexture(Ref<Texture> texture);
    Texture* getTexture() const { return texture_.get(); }
    void setPoints(std::span<const Vec2> points);
    /// Every texture is premultiplied, so the normal blend suits them all.
    void setBlendFunc(Blend blend) { blend_ = blend; }

    /// Three a triangle.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    /// The box around the points.
    const Rect& bounds() const { return bounds_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    void initWithPointsAndTexture(std::span<const Vec2> points, Ref<Texture> texture);
    void initWithPointsandTextureusingTriangulator(std::span<const Vec2> points, Ref<Texture> texture,
                                                   PRPolygonTriangulator triangulator);
    void calculateTextureCoordinates();

    PRPolygonTriangulator triangulator_;
    Ref<Texture> texture_;
    std::vector<Vertex> vertices_;
    Rect bounds_;
    Blend blend_ = Blend::Normal;
};

/// The upright box around `points`.
Rect boundsOf(std::span<const Vec2> points);

} // namespace cliffhop
