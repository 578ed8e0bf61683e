// A recorded race, and the bytes in which it is stored and exchanged with other players.
//
// Little-endian and unpadded: a header of 100 bytes, 70 bytes a frame, 18 bytes an event.
#pragma once

#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cliffhop {

/// The time of a race that was not finished.
inline constexpr float kNoFinishTime = 999;

/// The pose of the bike and its rider. Integers are tenths of a pixel or of a clockwise degree.
struct KvReplayFrame {
    /// Placed from the chassis.
    struct Part {
        std::int16_t x = 0;
        std::int16_t y = 0;
        std::int16_t rotation = 0;

        friend bool operator==(const Part&, const Part&) = default;
    };

    Vec2 position; ///< Of the chassis, in track pixels.
    std::int16_t rotation = 0;
    std::array<Part, 10> parts; ///< Every BikePart after the chassis.

    friend bool operator==(const KvReplayFrame&, const KvReplayFrame&) = default;
};

/// Something that the player did to the track.
struct KvMapRecEvent {
    enum class Type : std::int16_t { Trigger = 0, Nitro = 1 };

    Type type = Type::Trigger;
    std::int16_t objectId = 0;
    std::int16_t frame = 0;
    std::array<float, 3> values{};

    friend bool operator==(const KvMapRecEvent&, const KvMapRecEvent&) = default;
};

struct RaceRecord {
    int mapId = 0;
    int stageId = 0;
    int riderId = 0;
    int motorId = 0;
    std::int16_t ratio = 1; ///< Physics steps a frame.
    float finishTime = kNoFinishTime;
    int finishedAtFrame = 0; ///< How many frames there were at the finish or the crash.
    bool finished = false;
    std::vector<KvReplayFrame> frames;
    std::vector<KvMapRecEvent> events;

    friend bool operator==(const RaceRecord&, const RaceRecord&) = default;
};

/// `value` in whole tenths, truncated and wrapped into 16 bits; 0 when it is not finite.
std::int16_t toTenths(float value);

std::string encodeRecord(const RaceRecord& record);
/// Nothing when the counts do not fit the size or a number is not finite.
[[nodiscard]] std::optional<RaceRecord> decodeRecord(std::string_view bytes);

} // namespace cliffhop
