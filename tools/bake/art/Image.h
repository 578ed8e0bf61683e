// Pixels: rendering SVG into them, and writing them as PNG.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// Art is baked once for each of these.
struct Scale {
    int factor;
    const char* folder; ///< Below the assets folder.
};

inline constexpr std::array<Scale, 2> kScales{{{2, "2x/"}, {1, ""}}};

/// A finished SVG document and its size in design pixels.
struct Drawing {
    std::string svg;
    int width = 0;
    int height = 0;
};

Drawing makeDrawing(const std::string& elements, int width, int height);

/// Premultiplied ARGB, rows from the top.
class Image {
public:
    Image(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * size_t(height)) {}

    /// Throws std::invalid_argument when the document cannot be drawn.
    static Image render(const Drawing& drawing, int scale);

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t at(int x, int y) const { return pixels_[size_t(y * width_ + x)]; }
    bool isOpaque() const;

    /// Copies `source` to (left, top), repeating its edges `extrusion` pixels outwards so that filtering picks up
    /// no neighbour.
    void paste(const Image& source, int left, int top, int extrusion);

    /// With straight alpha, or none when every pixel is opaque.
    std::string toPng() const;

    bool operator==(const Image&) const = default;

private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

} // namespace bake
