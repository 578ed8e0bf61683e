/*
 * Reads the start of a record's first zip entry and picks the race's fields out of it by fixed
 * offsets. An unreadable archive, an entry shorter than the header or too low a frame count gives
 * no header at all, while a race without a valid finish gives a header without a time.
 */
#include "server/seed/RecordHeader.h"

#include <minizip/unzip.h>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>

namespace server {
namespace {

using HeaderBytes = std::array<std::uint8_t, 100>;

enum Offset { kMap = 0, kStage = 4, kRider = 8, kMotorbike = 12, kSeconds = 18, kFrames = 22, kFinished = 34 };

constexpr float kUnfinishedSeconds = 999;
constexpr int kFewestFrames = 3;

template <typename Value>
Value fieldAt(const HeaderBytes& bytes, Offset offset) {
    // Builds the word from little-endian bytes, whatever the host's order and the field's
    // alignment: 2C 01 00 00 gives 300. Value must be four bytes wide for the bit_cast.
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i)
        word = word << 8 | bytes[offset + i];
    return std::bit_cast<Value>(word);
}

std::optional<HeaderBytes> unpackHeader(const std::filesystem::path& file) {
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(file.c_str()), unzClose);
    HeaderBytes bytes{};
    if (!archive || unzOpenCurrentFile(archive.get()) != UNZ_OK ||
        unzReadCurrentFile(archive.get(), bytes.data(), bytes.size()) != static_cast<int>(bytes.size()))
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<RecordHeader> readRecordHeader(const std::filesystem::path& file) {
    const std::optional<HeaderBytes> bytes = unpackHeader(file);
    if (!bytes || fieldAt<int>(*bytes, kFrames) < kFewestFrames)
        return std::nullopt;

    RecordHeader header{fieldAt<int>(*bytes, kMap), fieldAt<int>(*bytes, kStage), fieldAt<int>(*bytes, kRider),
                        fieldAt<int>(*bytes, kMotorbike)};
    const float seconds = fieldAt<float>(*bytes, kSeconds);
    // A NaN fails these comparisons too, so the cast only sees values that fit: 42.5 seconds
    // become 42500.
    if ((*bytes)[kFinished] == 1 && (*bytes)[kFinished + 1] == 0 && seconds > 0 && seconds < kUnfinishedSeconds)
        header.milliseconds = static_cast<int>(seconds * 1000);
    return header;
}

} // namespace server
