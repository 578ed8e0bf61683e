/*
 * Feeds the decoder small pictures written out as hex digits, first whole, then cut short, then
 * with a false width.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Takes two digits at a time, so "2f" becomes the byte 47. The digits must come in pairs.
std::string fromHex(std::string_view digits) {
    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2)
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16));
    return bytes;
}

TEST(ImageTest, DecodesTheRarerFormatsUnlessTheyAreCutOrTooWide) {
    const struct {
        const char* kind;
        const char* file; // Three pixels wide.
        std::size_t byteOfWidth;
    } cases[] = {
        {"lossless WebP", "524946461c000000574542505650384c0f0000002f024000000710fd8ffe0722a2ff0100", 22},
        {"lossy WebP",
         "524946463800000057454250565038202c0000009001009d012a0300020002c04c25a00274ba00039800feee431fee6c"
         "738b7057ff6d0fff5a1ffeb43fe94000",
         27},
        {"TIFF",
         "4d4d002a0000000800060100000300000001000300000101000300000001000100000102000300000001000800000106"
         "0003000000010001000001110003000000010056000001170003000000010003000000000000808080",
         18},
    };
    for (const auto& [kind, file, byteOfWidth] : cases) {
        std::string bytes = fromHex(file);
        // A refused file falls back to an empty image, so it shows up here as a wrong width.
        EXPECT_EQ(Image::decode(bytes).value_or(Image{}).width, 3) << kind;
        for (std::size_t length = 0; length < 30; ++length)
            EXPECT_FALSE(Image::decode(bytes.substr(0, length))) << kind;
        // Sets the low six bits of one byte of the width, which brings that byte to at least 63.
        // The header then claims far more columns than three. This spoils the bytes, so it comes
        // last.
        bytes[byteOfWidth] |= 0x3f;
        EXPECT_FALSE(Image::decode(bytes)) << kind;
    }
}

} // namespace
} // namespace engine
