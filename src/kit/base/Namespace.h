// Everything above the engine lives in `cliffhop` and uses the engine's names unqualified.
#pragma once

#include "engine/Forward.h"

namespace cliffhop {
using namespace engine;
} // namespace cliffhop
