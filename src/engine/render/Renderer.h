// Turns triangles into as few draw calls as their order allows.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <span>

namespace engine {

class Texture;

/// Colours are premultiplied by the time they are blended.
enum class Blend { Normal, Additive };

struct Vertex {
    Vec2 position;
    Vec2 uv; ///< (0, 0) is the texture's upper-left corner.
    Color color;
};

class Renderer {
public:
    /// `viewport` is where the design area of `windowSize` lies in the frame.
    void beginFrame(const Rect& viewport, Size windowSize);
    void endFrame();

    /// Whether any of a box in the window's space can be seen.
    bool isOnScreen(const Rect& worldBox) const;
    /// The custom draw command: three vertices a triangle, in the space that `transform` maps to the window.
    /// Without a texture they are plain colour.
    void drawTriangles(std::span<const Vertex> vertices, const Transform& transform, Texture* texture,
                       Blend blend = Blend::Normal, float alpha = 1);

    /// Of the last finished frame.
    int drawCalls() const;
};

Renderer& renderer();

} // namespace engine
