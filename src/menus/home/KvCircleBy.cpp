/*
 * Moves its target by counting its own updates, not by the progress it is given, which is why a
 * repeat goes on from the last angle.
 */
#include "menus/home/KvCircleBy.h"

#include "engine/scene/Node.h"

#include <cmath>
#include <numbers>

namespace cliffhop {

KvCircleBy::KvCircleBy(float duration, Vec2 centre, float radius)
    : IntervalAction(duration),
      centre_(centre),
      radius_(radius),
      angleStep_(static_cast<float>(2 * std::numbers::pi / (duration / kFrameInterval))) {}

ActionPtr KvCircleBy::create(float duration, Vec2 centre, float radius) {
    return std::make_unique<KvCircleBy>(duration, centre, radius);
}

void KvCircleBy::update(float /*progress*/) {
    const float angle = angleStep_ * step_;
    target().setPosition(centre_ + Vec2{radius_ * std::sin(angle), radius_ * std::cos(angle)});
    step_ += 1;
}

} // namespace cliffhop
