// What a track file holds. Lengths are pixels.
#pragma once

#include "race/track/KvMapObject.h"

#include <optional>
#include <vector>

namespace cliffhop {

struct TrackFile {
    Size size;
    int background = 0;
    Vec2 start;
    Vec2 finish;
    std::vector<std::string> sheets;       ///< The ".plist" files that its pictures are in.
    std::vector<Ref<KvMapObject>> objects; ///< In the file's order.
};

/// Nothing when the text has no root element. An object that cannot be built is left out with a line in the log.
[[nodiscard]] std::optional<TrackFile> parseTrackFile(std::string_view xml);

} // namespace cliffhop
