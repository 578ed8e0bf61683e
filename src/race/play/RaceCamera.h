// The race's camera: works out the place and scale of the play layer that keep the rider in view. Lengths are pixels.
#pragma once

#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

namespace cliffhop {

class RaceCamera {
public:
    /// Zoom runs from 0, which is life size, to this, which shows the most.
    static constexpr float kMaxZoom = 1000;

    explicit RaceCamera(Size window) : window_(window) {}

    /// What the camera may show.
    const Rect& area() const { return area_; }
    void setArea(const Rect& area) { area_ = area; }

    /// `rate` is zoom a second.
    void setCameraZTo(float target, float rate);
    /// Moves the zoom toward its target.
    void stepZoom(float dt);
    void updateCameraZ(float scale) { scale_ = scale; }

    /// Looks at `target`, as far as the limits allow.
    void updateCameraPos(Vec2 target);
    /// The same, as a cut that does not count as movement.
    void jumpTo(Vec2 target);
    Vec2 target() const { return target_; }
    /// How far the target moved at the last update.
    float speedX() const { return speedX_; }
    void clearSpeed() { speedX_ = 0; }

    /// Left of this nothing is shown any more. It follows the rider and never goes back.
    float trailingLimit() const { return trailingLimit_; }
    void trail(float riderX);
    /// Whether a rider at `x` is about to leave the picture on the left.
    bool isOutOfRange(float x) const;

    float scale() const { return scale_; }
    /// How far the layer is shifted to the lower left, in the window's pixels.
    Vec2 offset() const { return offset_; }

private:
    Size window_;
    Rect area_{0, 0, 1000, 800};
    Vec2 target_;
    Vec2 offset_;
    float speedX_ = 0;
    float trailingLimit_ = 0;
    float scale_ = 1;
    float zoom_ = 0;
    float zoomTarget_ = 0;
    float zoomRate_ = 1000;
};

} // namespace cliffhop
