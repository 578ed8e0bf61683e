#include "bake/fonts/BitmapFont.h"

#include "bake/art/Atlas.h"
#include "bake/art/Lettering.h"
#include "bake/fonts/Glyph.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double kLineHeight = 1.2;

/// Extra advance, as a share of the edge. Glyphs are drawn one after another, and without it each outline would bite
/// into the letter before.
constexpr double kTracking = 0.35;
constexpr double kSpaceTracking = 1.4;

struct Glyph {
    char32_t character;
    Drawing drawing;
    int left; ///< From the pen.
    int top;  ///< From the baseline.
    double advance;
};

Glyph makeGlyph(const BitmapFont& font, char32_t character, const Language& language) {
    const TextLine line = setCharacter(character, language, font.size);
    // A space has to show between the outlines of two words.
    const double tracking = font.edge * (character == U' ' ? kSpaceTracking : kTracking);
    const int left = int(std::floor(line.ink.left - font.edge));
    const int top = int(std::floor(line.ink.top - font.edge));
    const int width = std::max(1, int(std::ceil(line.ink.right + font.edge)) - left);
    const int height = std::max(1, int(std::ceil(line.ink.bottom + font.edge)) - top);
    const std::string svg = outlinedGlyph(line, fmt::format("translate({} {})", -left, -top), font.edge, "#fff");
    return {character, makeDrawing(svg, width, height), left, top, line.advance + tracking};
}

} // namespace

void bakeFont(const BitmapFont& font, Output& out) {
    std::vector<Glyph> glyphs;
    for (const auto& [character, language] : font.characters)
        glyphs.push_back(makeGlyph(font, character, *language));
    const int lineHeight = int(std::lround(font.size * kLineHeight));
    const int base = int(std::lround(lineHeight / 2.0 + font.size * kCapitalMiddle));

    for (const auto& [factor, folder] : kScales) {
        std::vector<Image> images;
        for (const Glyph& glyph : glyphs)
            images.push_back(Image::render(glyph.drawing, factor));
        const auto atlas = packAtlas(images);
        if (!atlas)
            throw std::invalid_argument("the glyphs do not fit one page");

        std::string text =
            fmt::format("common lineHeight={} base={} scaleW={} scaleH={} pages=1\npage id=0 file=\"{}.png\"\n",
                        lineHeight * factor, base * factor, atlas->texture.width(), atlas->texture.height(), font.name);
        for (size_t i = 0; i < glyphs.size(); ++i) {
            // Advances are whole design pixels, so that texts break alike at every scale.
            text += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={}\n",
                                uint32_t(glyphs[i].character), atlas->spots[i].x, atlas->spots[i].y, images[i].width(),
                                images[i].height(), glyphs[i].left * factor, (base + glyphs[i].top) * factor,
                                std::lround(glyphs[i].advance) * factor);
        }
        out.write(folder + font.name + ".fnt", text);
        out.write(folder + font.name + ".png", atlas->texture.toPng());
    }
}

} // namespace bake
