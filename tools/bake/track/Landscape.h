// What a track gets without asking: solid, painted ground and scattered props.
#pragma once

#include "bake/track/Builder.h"

namespace bake::track {

/// The edges that the wheels ride on, the fills down to y = 0 and the surface strip.
void addTerrain(Builder& builder, const Ground& ground);

/// Scatters the world's props wherever the pieces have left room. The same seed gives the same scene.
void addDressing(Builder& builder, const Ground& ground, unsigned seed);

} // namespace bake::track
