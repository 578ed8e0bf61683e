/*
 * Turns picture files into plain RGBA pixels and writes such pixels out as PNG. Decoding first
 * reads the size from the file's header with a check for its format, and only then runs
 * SDL_image's loader for that same format. The resulting surface has its sides checked again as it
 * is copied into an Image.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

// Reads at most four bytes, since more would push the first ones out. The bytes 01 02 give 258.
// The cast keeps a byte above 127 from being extended as a negative number.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, length))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    // Reverses the field and reads it the other way round: 02 01 becomes 01 02, thus 258.
    const std::string_view field = bytes.substr(at, length);
    return bigEndian(std::string(field.rbegin(), field.rend()), 0, length);
}

// A negative int passed here turns into a huge unsigned number, and is refused by the upper limit.
bool isSoundSide(std::uint32_t side) {
    return side > 0 && side <= Image::kMaxSide;
}

bool isBoundedPng(std::string_view bytes) {
    // The length comes first, as the later reads rely on it. IHDR must be the first chunk, with
    // width and height right after its name, ending at byte 24.
    return bytes.size() >= 24 && bytes.starts_with(kPngSignature) && bytes.substr(12, 4) == "IHDR" &&
           isSoundSide(bigEndian(bytes, 16, 4)) && isSoundSide(bigEndian(bytes, 20, 4));
}

/// Walks the segments up to the frame header. Anything odd is refused, lest the decoder find another header.
bool isBoundedJpeg(std::string_view bytes) {
    if (!bytes.starts_with(kJpegSignature))
        return false;
    // Nine bytes hold the marker, the segment's length, one byte of precision and both sides, so
    // the reads below stay within the file.
    for (std::size_t at = kJpegSignature.size(); at + 9 <= bytes.size() && bytes[at] == '\xff';) {
        const std::uint32_t marker = bigEndian(bytes, at + 1, 1);
        const bool isPadding = marker == 0xff;
        // c4 and cc lie in the range of frame headers but introduce tables.
        const bool isFrameHeader = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xcc;
        // Among these are the start of a scan and the end of the picture, neither of which may
        // come before the frame header.
        const bool isOutOfPlace = marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda);
        if (isFrameHeader)
            return isSoundSide(bigEndian(bytes, at + 5, 2)) && isSoundSide(bigEndian(bytes, at + 7, 2));
        if (isOutOfPlace)
            return false;
        // The length counts its own two bytes but not the marker. A segment at 2 with a length of
        // 16 leads on to 20. Each step moves forward, even for a length of 0, so the walk ends.
        at += isPadding ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return false;
}

/// Each of the three kinds of first chunk has its own way to write the size.
bool isBoundedWebp(std::string_view bytes) {
    // The furthest fields read below end at byte 30.
    if (bytes.size() < 30 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WEBP")
        return false;
    constexpr std::uint32_t kFourteenBits = 0x3fff;
    const std::string_view chunk = bytes.substr(12, 4);
    // Holds each side less one in three bytes, so 4095 stands for 4096, the largest allowed.
    if (chunk == "VP8X")
        return isSoundSide(littleEndian(bytes, 24, 3) + 1) && isSoundSide(littleEndian(bytes, 27, 3) + 1);
    if (chunk == "VP8L") {
        // Both sides, less one, share four bytes: the width in the lowest 14 bits and the height
        // in the next 14.
        const std::uint32_t sides = littleEndian(bytes, 21, 4);
        return isSoundSide((sides & kFourteenBits) + 1) && isSoundSide((sides >> 14 & kFourteenBits) + 1);
    }
    // The two bits above each side are a scaling hint and are masked off.
    return chunk == "VP8 " && isSoundSide(littleEndian(bytes, 26, 2) & kFourteenBits) &&
           isSoundSide(littleEndian(bytes, 28, 2) & kFourteenBits);
}

/// Looks at every side that the first directory gives, of the picture and of its tiles.
bool isBoundedTiff(std::string_view bytes) {
    constexpr std::uint32_t kSideTags[] = {256, 257, 322, 323};
    constexpr std::uint32_t kShort = 3;
    constexpr std::uint32_t kLong = 4;
    constexpr std::size_t kEntrySize = 12;

    const auto number = bytes.starts_with("II") ? littleEndian : bytes.starts_with("MM") ? bigEndian : nullptr;
    if (!number || bytes.size() < 8 || number(bytes, 2, 2) != 42)
        return false;
    // Just past the directory's two-byte entry count. Added as size_t, since an offset close to
    // the 32-bit limit would wrap.
    const std::size_t first = std::size_t{number(bytes, 4, 4)} + 2;
    if (first > bytes.size())
        return false;
    // Checked once against the file's length, so the loop needs no checks of its own. A directory
    // at 8 with 3 entries gives first = 10 and end = 46.
    const std::size_t end = first + number(bytes, first - 2, 2) * kEntrySize;
    if (end > bytes.size())
        return false;
    for (std::size_t at = first; at < end; at += kEntrySize) {
        const std::uint32_t type = number(bytes, at + 2, 2);
        // An entry holds its value itself only when that fits in four bytes; otherwise there is an
        // offset in its place. A side must therefore be a single short or long number. A short
        // fills the first two bytes of the field.
        const bool isOneNumber = (type == kShort || type == kLong) && number(bytes, at + 4, 4) == 1;
        const bool isSound = isOneNumber && isSoundSide(number(bytes, at + 8, type == kShort ? 2 : 4));
        if (!isSound && std::ranges::count(kSideTags, number(bytes, at, 2)) > 0)
            return false;
    }
    return true;
}

/// A file reaches a decoder only once its header has promised a sound size.
struct Format {
    bool (*isBounded)(std::string_view bytes);
    SDL_Surface* (*load)(SDL_RWops* stream);
};

constexpr Format kFormats[] = {
    {isBoundedPng, IMG_LoadPNG_RW},
    {isBoundedJpeg, IMG_LoadJPG_RW},
    {isBoundedWebp, IMG_LoadWEBP_RW},
    {isBoundedTiff, IMG_LoadTIF_RW},
};

} // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    const auto format = std::ranges::find_if(kFormats, [bytes](const Format& one) { return one.isBounded(bytes); });
    // The stream takes its length as an int, so a longer input is refused before the cast.
    if (bytes.size() > INT_MAX || format == std::end(kFormats))
        return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return std::nullopt;
    const Surface surface(format->load(stream), SDL_FreeSurface);
    // The loader leaves the stream open whether or not it succeeds. The surface has its own pixels
    // by now.
    SDL_RWclose(stream);
    return surface ? fromSurface(*surface) : std::nullopt;
}

std::optional<Image> Image::fromSurface(SDL_Surface& surface) {
    if (!isSoundSide(surface.w) || !isSoundSide(surface.h))
        return std::nullopt;
    const bool ready = surface.format->format == SDL_PIXELFORMAT_RGBA32;
    // Stays null when the surface already has the right format; the caller's surface is then read
    // directly and never freed here.
    const Surface converted(ready ? nullptr : SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0),
                            SDL_FreeSurface);
    const SDL_Surface* source = ready ? &surface : converted.get();
    if (!source)
        return std::nullopt;

    const auto width = static_cast<std::size_t>(source->w);
    Image image{source->w, source->h, std::vector<Color>(width * source->h)};
    const auto* row = static_cast<const char*>(source->pixels);
    // A surface's rows may be padded: 3 pixels take 12 bytes, but the pitch can be 16. Rows are
    // copied one by one to drop the padding, and Color must match the four bytes r, g, b, a.
    for (int y = 0; y < image.height; ++y, row += source->pitch)
        std::memcpy(&image.pixels[y * width], row, width * sizeof(Color));
    return image;
}

bool Image::savePng(const std::string& path) const {
    // The surface only reads them.
    auto* data = const_cast<Color*>(pixels.data());
    // Borrows the pixels without copying, and freeing the surface leaves them alone.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(data, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
