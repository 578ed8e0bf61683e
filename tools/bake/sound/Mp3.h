// MP3 encoding. The file decodes to exactly the frames that went in, so a loop has no gap.
#pragma once

#include "bake/sound/Audio.h"

#include <string>

namespace bake::sound {

std::string encodeMp3(const Audio& audio);

} // namespace bake::sound
