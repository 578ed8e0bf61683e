// Packing many images into one texture, for sheets and fonts.
#pragma once

#include "bake/art/Image.h"

#include <optional>

namespace bake {

inline constexpr int kMaxTextureSide = 4096;

struct Atlas {
    struct Spot {
        int x = 0;
        int y = 0;
    };

    Image texture;
    std::vector<Spot> spots; ///< The top-left corner of each image. Equal images share one.
};

/// Nothing when the images do not fit the largest texture.
[[nodiscard]] std::optional<Atlas> packAtlas(const std::vector<Image>& images);

} // namespace bake
