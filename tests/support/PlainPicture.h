// Picture files for a test to serve or to cache.
#pragma once

#include "engine/render/Image.h"
#include "support/TempFolder.h"

namespace support {

/// The bytes of a PNG file of one colour.
inline std::string plainPicture(int width, int height) {
    const engine::Image image{width, height, std::vector(width * height, engine::Color{255, 140, 30, 255})};
    const TempFolder folder;
    return image.savePng(folder.path("picture.png")) ? folder.read("picture.png") : "";
}

} // namespace support
