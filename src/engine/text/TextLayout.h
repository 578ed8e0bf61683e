// Breaks a text into lines and places its glyphs.
#pragma once

#include "engine/render/Renderer.h"

#include <string_view>
#include <vector>

namespace engine {

class BitmapFont;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    /// Lines wrap at its width, and the text shrinks until it fits inside. A side of 0 is as long as the text needs.
    Size box;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    /// Without a box: a wider text shrinks to this width. 0 for any.
    float maxWidth = 0;
};

struct TextLayout {
    Size size;
    float scale = 1; ///< Below 1 when the text had to shrink.
    int lineCount = 0;
    std::vector<Quad> glyphs;
    /// The strips of glyphs on which the next one's outline falls.
    std::vector<Quad> overlaps;
};

TextLayout layOutText(const BitmapFont& font, std::string_view text, const TextFormat& format);

} // namespace engine
