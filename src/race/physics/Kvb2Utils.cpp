/*
 * Cuts the text of a track file into pieces at its separators and parses each piece, holding no
 * state, so that a missing piece becomes an empty text and then 0.
 */
#include "race/physics/Kvb2Utils.h"

#include "core/base/ListText.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace cliffhop::Kvb2Utils {

float getNumber(std::string_view text) {
    // strtod() needs a terminated string, which a view into a longer text is not, hence the copy.
    return static_cast<float>(std::strtod(std::string(text).c_str(), nullptr));
}

std::string_view getCmdParam(std::string_view text, int index, char separator) {
    for (; index > 0; --index) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos)
            return {};
        // For "5,6,7" and index 2 this drops "5," and then "6,", leaving "7"; index 3 runs out of
        // separators and returns an empty piece.
        text.remove_prefix(end + 1);
    }
    return text.substr(0, text.find(separator));
}

Vec2 getVec2ByStr(std::string_view text) {
    return {getNumber(getCmdParam(text, 0, ',')), getNumber(getCmdParam(text, 1, ','))};
}

Rect getRectByStr(std::string_view text) {
    const Vec2 a = getVec2ByStr(text);
    const Vec2 b{getNumber(getCmdParam(text, 2, ',')), getNumber(getCmdParam(text, 3, ','))};
    // "10,20,4.5,2" gives the corner (4.5, 2), a width of 5 cut from 5.5, and a height of 18.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::trunc(std::abs(b.x - a.x)), std::trunc(std::abs(b.y - a.y))};
}

int getPosArrayByStr(std::string_view text, std::vector<Vec2>& points) {
    points.clear();
    if (text.size() > 3) {
        for (const std::string_view piece : splitText(text, '|')) {
            if (!piece.empty())
                points.push_back(getVec2ByStr(piece));
        }
    }
    return static_cast<int>(points.size());
}

void checkAABBRect(Vec2 point, float& minX, float& minY, float& maxX, float& maxY) {
    // The first point must replace the marker, or std::min() would keep -999 as the lower bound.
    minX = minX == kUnsetBound ? point.x : std::min(minX, point.x);
    minY = minY == kUnsetBound ? point.y : std::min(minY, point.y);
    maxX = maxX == kUnsetBound ? point.x : std::max(maxX, point.x);
    maxY = maxY == kUnsetBound ? point.y : std::max(maxY, point.y);
}

} // namespace cliffhop::Kvb2Utils
