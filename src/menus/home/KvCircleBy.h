// An action that takes its target clockwise round a circle, from the top, by a fixed angle each frame.
// Repeating it carries on where it was, without a jump.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

namespace cliffhop {

class KvCircleBy : public IntervalAction {
public:
    /// One turn in `duration` seconds, about a centre in the space of the target's parent.
    KvCircleBy(float duration, Vec2 centre, float radius);
    static ActionPtr create(float duration, Vec2 centre, float radius);

protected:
    void update(float progress) override;

private:
    Vec2 centre_;
    float radius_;
    float angleStep_; // Radians.
    float step_ = 1;
};

} // namespace cliffhop
