// What a race record says about its race. A record is a zip archive of one entry, which begins with these fields.
#pragma once

#include <filesystem>
#include <optional>

namespace server {

struct RecordHeader {
    int map = 0;
    int stage = 0;
    int rider = 0;
    int motorbike = 0;
    std::optional<int> milliseconds; ///< None if the race was not finished.
};

std::optional<RecordHeader> readRecordHeader(const std::filesystem::path& file);

} // namespace server
