// A body of its own on the track: a box, a circle or a polygon that stands fixed, tumbles freely or follows a path.
#pragma once

#include "race/physics/MyPsObj.h"
#include "race/track/KvMapObject.h"

#include <memory>
#include <vector>

namespace cliffhop {

/// A point of a widget's path, and the leg that leaves it.
struct KvMapMoveParam {
    Vec2 position;
    float speed = 0; ///< Pixels a second.
    float wait = 0;  ///< Seconds of rest at the end of the leg.
};

class KvMapWidget : public KvMapObject {
public:
    using KvMapObject::KvMapObject;

    std::string_view fault() const override;
    int bodyCount() const override { return 1; }
    Rect currentBounds() const override;
    /// Null unless it is started.
    b2Body* body() const { return widget_.body; }

    /// Heads for the second point of its path, and from the last one back to the first.
    void startMove();
    void stopMove();
    bool isMoving() const { return moving_; }
    /// Once a physics step.
    void advanceAlongPath();

protected:
    void readOwnFields(TrackFields& fields) override;
    void onStart() override;
    void onStop() override;
    void onEnabled(bool enabled) override { widget_.body->SetEnabled(enabled); }

private:
    void readPath(TrackFields& fields);
    /// Null when its measures make none.
    std::unique_ptr<b2Shape> makeShape() const;
    b2BodyType bodyType() const;

    MyPsObj widget_{.kind = PsKind::Widget, .ownerObject = this};
    TrackPicture picture_;
    Size size_{50, 50};
    float radius_ = 25;
    std::vector<Vec2> points_;
    float friction_ = 1;
    float density_ = 1;
    float rotate_ = 0;
    bool isStatic_ = false;
    bool followsPath_ = false;

    std::vector<KvMapMoveParam> path_;
    std::size_t leg_ = 0;
    float waited_ = 0;
    bool moving_ = false;
    bool waiting_ = false;
};

} // namespace cliffhop
