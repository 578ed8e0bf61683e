// A picture of a whole track, drawn with the baked art, for whoever designs it. Machines are shown as they are built,
// and each trigger as a dashed line.
#pragma once

#include "bake/Job.h"
#include "bake/track/Track.h"

#include <optional>

namespace bake::track {

/// Writes a PNG with the track in rows, reduced; or, given `closeUpFrom`, a stretch from that x at the game's scale.
void writeOverview(const Track& track, const fs::path& assets, const fs::path& png, std::optional<double> closeUpFrom);

} // namespace bake::track
