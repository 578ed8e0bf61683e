// A row of equal cells, each filled by a digit or a sign, at every scale.
#pragma once

#include "bake/Job.h"

namespace bake {

struct CharacterMap {
    std::string name;
    int width = 0; ///< Of a cell, in design pixels.
    int height = 0;
    std::u32string cells; ///< What each cell shows.
    std::string colour;
};

void bakeCharacterMap(const CharacterMap& map, Output& out);

} // namespace bake
