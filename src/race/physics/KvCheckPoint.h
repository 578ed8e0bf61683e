// A marked place on the track, in pixels.
#pragma once

#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

#include <cstdint>

namespace cliffhop {

struct KvCheckPoint {
    enum class Kind : std::int16_t { None = 0, Finish = 1 };

    Kind kind = Kind::None;
    Vec2 position;
    Rect bounds;
};

} // namespace cliffhop
