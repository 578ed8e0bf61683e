// Plans the baking of content/sound: recipes and scores become "sound/<name>.mp3". docs/sound.md has the formats.
#pragma once

#include "bake/Job.h"

namespace bake {

void planSounds(const fs::path& content, Jobs& jobs);

} // namespace bake
