// Turns triangles into as few draw calls as their order allows.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class BatchList;
class Device;
class Texture;

/// Colours are premultiplied by the time they are blended.
enum class Blend { Normal, Additive };

struct Vertex {
    Vec2 position;
    Vec2 uv; ///< (0, 0) is the texture's upper-left corner.
    Color color;
};

/// An upright box and the part of a texture that fills it.
struct Quad {
    Rect box;
    Rect uv; ///< From the point shown in the box's upper-left corner; a negative extent mirrors.
};

/// How quads are filled.
struct Paint {
    Texture* texture = nullptr; ///< Null for plain colour.
    Color color;
    float alpha = 1;
    Blend blend = Blend::Normal;
    bool opaque = false;     ///< What is used of the texture has no transparent pixel, though the rest may have.
    bool brightOnly = false; ///< Leaves out the texture's dark pixels: a letter without its outline.
};

class Renderer {
public:
    Renderer();
    ~Renderer();

    /// `viewport` is where the design area of `windowSize` lies in the frame.
    void beginFrame(const Rect& viewport, Size windowSize);
    void endFrame();

    /// Whether any of a box in the window's space can be seen.
    bool isOnScreen(const Rect& worldBox) const;
    /// `transform`, moved by less than a pixel so that its origin lies on the frame's pixel grid.
    Transform snapped(Transform transform) const;

    /// The custom draw command: three vertices a triangle, in the space that `transform` maps to the window.
    /// Without a texture they are plain colour.
    void drawTriangles(std::span<const Vertex> vertices, const Transform& transform, Texture* texture,
                       Blend blend = Blend::Normal, float alpha = 1);
    void drawQuads(std::span<const Quad> quads, const Transform& transform, const Paint& paint);
    void drawQuad(const Quad& quad, const Transform& transform, const Paint& paint) {
        drawQuads({&quad, 1}, transform, paint);
    }

    /// Until the matching popClip(), draws only inside a box of the window's space. Clips nest.
    void pushClip(const Rect& worldBox);
    /// The same for the inside of some triangles, or for their outside.
    void pushClip(std::span<const Vertex> triangles, const Transform& transform, bool inverted);
    void popClip();

    /// Of the last finished frame.
    int drawCalls() const { return drawCalls_; }
    /// The last finished frame in real pixels, bars included. Ask before the buffers are swapped.
    Image readFrame() const;

private:
    struct Clip;

    void flush();
    void applyClip();
    Rect toPixels(const Rect& worldBox) const;

    std::unique_ptr<Device> device_; // Made by the first frame, when there is sure to be a context.
    std::unique_ptr<BatchList> batches_;
    std::vector<Clip> clips_;
    std::vector<Vertex> seen_; // Kept between calls of drawTriangles() only for its memory.
    Rect viewport_;
    Size windowSize_;
    Rect visible_; // What the clips leave of the window.
    int drawCalls_ = 0;
};

Renderer& renderer();

} // namespace engine
