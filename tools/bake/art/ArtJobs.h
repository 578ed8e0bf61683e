// The picture files and the sheets of content/art, at every scale.
#pragma once

#include "bake/Job.h"

#include <set>

namespace bake {

void planArt(const fs::path& content, Jobs& jobs);

struct ArtNames {
    std::set<std::string> pictures; ///< With ".png": every frame of every sheet, and every picture file.
    std::set<std::string> sheets;   ///< Without ".plist".
};

/// What planArt plans to make.
ArtNames artNames(const fs::path& content);

} // namespace bake
