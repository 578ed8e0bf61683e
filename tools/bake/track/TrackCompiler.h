// Turns a track's source, a list of pieces, into the objects that the game loads. See docs/tracks.md.
#pragma once

#include "bake/track/World.h"

namespace bake::track {

/// `file` names the source in messages and seeds its dressing. Throws a ContentError at the first mistake.
Track compileTrack(const fs::path& file, const std::string& source, const std::vector<World>& worlds);

/// The same for a file, with the worlds of a content folder.
Track compileTrackFile(const fs::path& file, const fs::path& content);

} // namespace bake::track
