// Text as outlines, in the game's two typefaces. Outlines take any paint, and can be measured before they are drawn.
#pragma once

#include "bake/Language.h"

#include <vector>

namespace bake {

/// From the baseline to the middle of a capital, as a share of the font size.
inline constexpr double kCapitalMiddle = 0.365;

/// y points down.
struct Bounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

/// Its origin is the start of the baseline.
struct TextLine {
    std::string path; ///< SVG path data.
    double advance = 0;
    Bounds ink;
};

/// Breaks `text` at newlines, and between words at `wrapWidth` unless that is 0.
/// Throws std::invalid_argument for a character that neither typeface has.
std::vector<TextLine> setText(const std::string& text, const Language& language, double size, double wrapWidth = 0);

} // namespace bake
