// The picture files and the sheets of content/art, at every scale.
#pragma once

#include "bake/Job.h"

namespace bake {

void planArt(const fs::path& content, Jobs& jobs);

} // namespace bake
