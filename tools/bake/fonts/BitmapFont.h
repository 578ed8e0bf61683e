// A font of white, outlined glyphs: a text .fnt file and its one page, at every scale.
#pragma once

#include "bake/Job.h"
#include "bake/Language.h"

#include <map>

namespace bake {

struct BitmapFont {
    std::string name;
    double size = 0;                                ///< In design pixels, like `edge`.
    double edge = 0;                                ///< How far the outline reaches beyond a letter.
    std::map<char32_t, const Language*> characters; ///< Each with the language whose form it takes.
};

/// Throws std::invalid_argument for a character that the typefaces lack, and when the page overflows.
void bakeFont(const BitmapFont& font, Output& out);

} // namespace bake
