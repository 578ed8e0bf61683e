// Tracks: content/tracks/<name>.track becomes maps/<name>.xml.
#pragma once

#include "bake/Job.h"

namespace bake {

void planTracks(const fs::path& content, Jobs& jobs);

} // namespace bake
