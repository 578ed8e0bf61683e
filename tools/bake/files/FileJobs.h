// What is copied as it stands: the settings, everything in files/, and the ghosts.
#pragma once

#include "bake/Job.h"

namespace bake {

void planFiles(const fs::path& content, Jobs& jobs);

} // namespace bake
