// Gathers triangles into batches of one material each. Only the Renderer uses it.
//
// Something new may join any earlier batch of its material, so long as nothing that it overlaps is drawn later than
// that batch. A row of buttons with captions is thus two batches, not two for each button. Overlaps are judged on a
// coarse grid over the window.
#pragma once

#include "engine/render/Renderer.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

enum class Shading { Plain, Textured, BrightOnly };

/// What all the triangles of one draw call share.
struct Material {
    Texture* texture = nullptr;
    Shading shading = Shading::Plain;
    bool blended = true;

    friend bool operator==(const Material&, const Material&) = default;
};

struct Batch {
    Material material;
    std::vector<Vertex> vertices; ///< In the window's space, with premultiplied colours.
};

class BatchList {
public:
    void setWindowSize(Size size);

    /// Where to append triangles of that material which lie within `worldBox`. Good until the next call.
    std::vector<Vertex>& place(const Material& material, const Rect& worldBox);

    /// In drawing order.
    std::span<const Batch> batches() const { return {batches_.data(), used_}; }
    void clear();

private:
    static constexpr int kColumns = 96;
    static constexpr int kRows = 64;

    std::vector<Batch> batches_; // Those beyond used_ are kept for their memory.
    std::size_t used_ = 0;
    std::array<std::array<std::uint32_t, kColumns>, kRows> lastBatchAt_{};
    Vec2 cellsPerPixel_;
};

} // namespace engine
