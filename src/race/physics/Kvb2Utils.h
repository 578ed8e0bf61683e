// Reading the numbers, points and boxes of a track file. A number that is missing or malformed reads as 0.
#pragma once

#include "race/physics/Units.h"

#include <string_view>
#include <vector>

namespace cliffhop::Kvb2Utils {

/// What a running bound of checkAABBRect() holds before its first point.
inline constexpr float kUnsetBound = -999;

inline b2Vec2 getB2Pos(Vec2 pixels) {
    return toMetres(pixels);
}

/// The number that `text` starts with. Unlike toFloat() it lets "inf" and "nan" through, to be refused.
float getNumber(std::string_view text);
/// The piece at `index` between separators, or an empty one.
std::string_view getCmdParam(std::string_view text, int index, char separator);

/// "x,y".
Vec2 getVec2ByStr(std::string_view text);
/// "x1,y1,x2,y2", two opposite corners. The size is truncated to whole pixels.
Rect getRectByStr(std::string_view text);
/// "x,y|x,y|…" into `points`, whose new count it returns. A text of up to three characters has none.
int getPosArrayByStr(std::string_view text, std::vector<Vec2>& points);

/// Widens the bounds to take in `point`.
void checkAABBRect(Vec2 point, float& minX, float& minY, float& maxX, float& maxY);

} // namespace cliffhop::Kvb2Utils
