// The particle effects with which a win is celebrated.
#pragma once

#include "engine/render/Particles.h"
#include "kit/base/Namespace.h"

namespace cliffhop {

/// Golden stars that fly apart once. It removes itself.
Ref<Particles> starBurst();
/// Stars of every colour that shoot up and rain down over the panel, until it is stopped.
Ref<Particles> starFountain();
/// A few twinkles around a medal, until it is stopped.
Ref<Particles> twinkles();

} // namespace cliffhop
