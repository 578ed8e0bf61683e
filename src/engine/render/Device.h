// The Renderer's side of OpenGL ES 2: programs, draw calls, the scissor and the stencil. It needs a context for as
// long as it lives. Boxes are in real pixels, from the frame's lower-left corner.
#pragma once

#include "engine/render/BatchList.h"

#include <array>
#include <span>

namespace engine {

class Device {
public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// Clears the whole frame to black.
    void beginFrame(const Rect& viewport, Size windowSize);
    void draw(const Material& material, std::span<const Vertex> vertices);
    int drawCalls() const { return drawCalls_; }

    void setScissor(const Rect& box);
    /// Sets or clears one stencil bit under the triangles.
    void markStencil(std::span<const Vertex> triangles, unsigned bit, bool set);
    /// Draws only where the stencil's bits of `mask` equal `value`; with no mask, everywhere.
    void requireStencil(unsigned mask, unsigned value);

    Image read(int width, int height) const;

private:
    std::array<unsigned, 3> programs_; // By Shading.
    Size windowSize_;
    int drawCalls_ = 0;
    bool stencilCleared_ = false;
};

} // namespace engine
