/*
 * Turns a RaceRecord into one run of bytes and back. Both directions walk the same two lists,
 * headerFields and bodyFields, with a writer that appends or a reader that copies and moves on, so
 * the order of the calls in them is the format itself. The counts travel in the header, and
 * decodeRecord sizes the vectors from them before it walks the body.
 */
#include "race/replay/RaceRecord.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace cliffhop {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kFrameSize = 70;
constexpr std::size_t kEventSize = 18;

/// The header's fields that a RaceRecord holds in another form.
struct Counts {
    std::int32_t frames = 0;
    std::int32_t events = 0;
    std::uint16_t finishedFlag = 0;
};

// The layout, stated once for both directions: `field` is handed each number in turn.

void headerFields(auto& record, auto& counts, auto&& field) {
    field(record.mapId);
    field(record.stageId);
    field(record.riderId);
    field(record.motorId);
    field(record.ratio);
    field(record.finishTime);
    field(counts.frames);
    field(counts.events);
    field(record.finishedAtFrame);
    field(counts.finishedFlag);
}

void bodyFields(auto& record, auto&& field) {
    for (auto& frame : record.frames) {
        field(frame.position.x);
        field(frame.position.y);
        field(frame.rotation);
        for (auto& part : frame.parts) {
            field(part.x);
            field(part.y);
            field(part.rotation);
        }
    }
    for (auto& event : record.events) {
        field(event.type);
        field(event.objectId);
        field(event.frame);
        for (auto& value : event.values)
            field(value);
    }
}

} // namespace

std::int16_t toTenths(float value) {
    const float tenths = value * 10;
    if (!std::isfinite(tenths))
        return 0;
    // fmod first brings the number within 65536 of zero, where the cast to 32 bits is defined; the
    // narrowing then wraps it: a value of 4000 gives 40000 tenths, stored as -25536.
    return static_cast<std::int16_t>(static_cast<std::int32_t>(std::fmod(tenths, 65536.0f)));
}

std::string encodeRecord(const RaceRecord& record) {
    std::string bytes;
    bytes.reserve(kHeaderSize + kFrameSize * record.frames.size() + kEventSize * record.events.size());
    const auto write = [&](const auto& number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); };

    const Counts counts{static_cast<std::int32_t>(record.frames.size()),
                        static_cast<std::int32_t>(record.events.size()), record.finished};
    headerFields(record, counts, write);
    // The fields written so far take 36 bytes; the other 64 of the header are filled with zeros.
    bytes.resize(kHeaderSize);
    bodyFields(record, write);
    return bytes;
}

std::optional<RaceRecord> decodeRecord(std::string_view bytes) {
    if (bytes.size() < kHeaderSize)
        return std::nullopt;

    std::size_t offset = 0;
    bool finite = true;
    const auto read = [&]<class Number>(Number& number) {
        std::memcpy(&number, bytes.data() + offset, sizeof number);
        offset += sizeof number;
        // Gathered over the whole walk and tested once at the end, so the header's finishTime
        // counts too.
        if constexpr (std::is_floating_point_v<Number>)
            finite = finite && std::isfinite(number);
    };

    RaceRecord record;
    Counts counts;
    headerFields(record, counts, read);
    if (counts.frames < 0 || counts.events < 0)
        return std::nullopt;
    const auto frames = static_cast<std::uint64_t>(counts.frames);
    const auto events = static_cast<std::uint64_t>(counts.events);
    // Checked before the vectors grow, and in 64 bits so that no count can overflow the sum. Two
    // frames and one event need 100 + 140 + 18 = 258 bytes; longer input passes and its tail is
    // ignored.
    if (kHeaderSize + kFrameSize * frames + kEventSize * events > bytes.size())
        return std::nullopt;

    // A flag other than 1 reads as not finished.
    record.finished = counts.finishedFlag == 1;
    record.ratio = std::max<std::int16_t>(record.ratio, 1);
    record.frames.resize(frames);
    record.events.resize(events);
    offset = kHeaderSize;
    bodyFields(record, read);
    if (!finite)
        return std::nullopt;
    return record;
}

} // namespace cliffhop
