// One outlined character, as fonts and character maps draw it.
#pragma once

#include "bake/art/Lettering.h"

#include <fmt/format.h>
#include <utf8.h>

namespace bake {

// A single character makes a single line, so the front one is the whole result.
inline TextLine setCharacter(char32_t character, const Language& language, double size) {
    return setText(utf8::utf32to8(std::u32string(1, character)), language, size).front();
}

// A stroke is centred on the contour, so an edge of 3 needs a width of 6. The fill is painted last
// and covers the inner half.
inline std::string outlinedGlyph(const TextLine& glyph, std::string_view transform, double edge,
                                 std::string_view fill) {
    return fmt::format(R"(<path transform="{}" d="{}" fill="{}" stroke="#20183a" stroke-width="{}" )"
                       R"(stroke-linejoin="round" paint-order="stroke"/>)",
                       transform, glyph.path, fill, 2 * edge);
}

} // namespace bake
