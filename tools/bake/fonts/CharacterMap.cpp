/*
 * Draws a row of characters as one SVG, one character to a cell, and renders it at every scale.
 * The digit 8 is the yardstick: its ink fixes the type size, the baseline and the height that
 * other characters are held to.
 */
#include "bake/fonts/CharacterMap.h"

#include "bake/art/Image.h"
#include "bake/fonts/Glyph.h"

#include <algorithm>

namespace bake {
namespace {

/// Keeps filtering from picking up the neighbouring cell.
constexpr double kMargin = 0.4;

/// How much wider than drawn a digit may become, to fill its cell.
constexpr double kWidestStretch = 1.35;

} // namespace

void bakeCharacterMap(const CharacterMap& map, Output& out) {
    const double edge = 0.6 + map.height * 0.065;
    const double roomAcross = map.width - 2 * kMargin;
    // Ink grows in proportion to size, so one trial setting gives the final size. For a height of
    // 40 the edge is 3.2 and 32.8 remain for the ink; an 8 that is 28 high at size 40 leads to
    // size 46.9.
    const double size =
        map.height * (map.height - 2 * (edge + kMargin)) / setCharacter(U'8', kEnglish, map.height).ink.height();
    const Bounds digit = setCharacter(U'8', kEnglish, size).ink;
    const double baseline = map.height / 2.0 - (digit.top + digit.bottom) / 2;

    std::string svg;
    for (size_t i = 0; i < map.cells.size(); ++i) {
        TextLine glyph = setCharacter(map.cells[i], kEnglish, size);
        // Anything over 5% taller than the 8 is set again, smaller, to match it.
        if (glyph.ink.height() > digit.height() * 1.05)
            glyph = setCharacter(map.cells[i], kEnglish, size * digit.height() / glyph.ink.height());
        const bool tall = glyph.ink.height() > digit.height() * 0.9;
        // These two signs stand on the digits' baseline, lifted only if their ink would hang below
        // the 8; all others are centred.
        const bool onBaseline = !tall && (map.cells[i] == U'.' || map.cells[i] == U'×');
        const double y = onBaseline ? baseline + std::min(0.0, digit.bottom - glyph.ink.bottom)
                                    : map.height / 2.0 - (glyph.ink.top + glyph.ink.bottom) / 2;
        // A narrow tall character such as 1 counts as wide as the 8, so it is not stretched
        // further than the 8 is.
        const double width = (tall ? std::max(glyph.ink.width(), digit.width()) : glyph.ink.width()) + 2 * edge;
        const double stretch = std::min(tall ? kWidestStretch : 1.0, roomAcross / width);
        // The matrix stretches about the origin, so the ink's centre has to be scaled before it is
        // subtracted.
        const double x = (double(i) + 0.5) * map.width - (glyph.ink.left + glyph.ink.right) / 2 * stretch;
        svg += outlinedGlyph(glyph, fmt::format("matrix({} 0 0 1 {} {})", stretch, x, y), edge, map.colour);
    }
    const Drawing drawing = makeDrawing(svg, map.width * int(map.cells.size()), map.height);
    for (const auto& [factor, folder] : kScales)
        out.write(folder + map.name + ".png", Image::render(drawing, factor).toPng());
}

} // namespace bake
