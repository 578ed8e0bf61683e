// Colours with straight (not premultiplied) alpha.
#pragma once

#include <cstdint>

namespace engine {

/// Channels from 0 to 255.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

/// Channels from 0 to 1, for colours that are computed with.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

} // namespace engine
