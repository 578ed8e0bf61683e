// Texts that hold lists, such as "10,30|0,1000". The pieces point into the text, which must outlive them.
#pragma once

#include "engine/base/Geometry.h"
#include "kit/base/Numbers.h"

#include <string>
#include <string_view>
#include <vector>

namespace cliffhop {

/// Every piece, empty ones too; an empty text has none.
std::vector<std::string_view> splitText(std::string_view text, char separator);

/// The comma-separated fields of one entry. A field that is not there reads as 0 or "".
class Fields {
public:
    explicit Fields(std::string_view entry, char separator = ',') : fields_(splitText(entry, separator)) {}

    std::size_t size() const { return fields_.size(); }
    std::string_view text(std::size_t index) const { return index < size() ? fields_[index] : std::string_view(); }
    int integer(std::size_t index) const { return toInt(text(index)); }
    float number(std::size_t index) const { return toFloat(text(index)); }

private:
    std::vector<std::string_view> fields_;
};

/// The entries of a list joined by "|", less those shorter than three characters.
std::vector<Fields> barEntries(std::string_view text);
/// The entries of a list joined by ";", up to the first one without a comma.
std::vector<Fields> semicolonEntries(std::string_view text);

/// "x,y". A text without a comma gives its number for both.
Vec2 getPointByStr(std::string_view text);

} // namespace cliffhop
