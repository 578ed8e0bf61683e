// The bitmap fonts, character maps and font files that content/fonts.toml declares.
#pragma once

#include "bake/Job.h"

namespace bake {

void planFonts(const fs::path& content, Jobs& jobs);

} // namespace bake
