// Pixels in memory: what is decoded from a file, and what is read back from the screen.
#pragma once

#include "engine/base/Color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

struct Image {
    /// No picture of ours is wider or higher, and a file that claims to be is not decoded.
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels; ///< Row by row from the top, with straight alpha.

    /// A PNG, JPEG, WebP or TIFF file's contents; nothing when they are anything else, damaged or too large.
    [[nodiscard]] static std::optional<Image> decode(std::string_view bytes);
    [[nodiscard]] static std::optional<Image> fromSurface(SDL_Surface& surface);

    /// `y` counts from the top.
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    [[nodiscard]] bool savePng(const std::string& path) const;
};

} // namespace engine
