// Static ground to ride on, which has no picture: a chain of edges, a box or a convex polygon.
#pragma once

#include "race/physics/MyPsObj.h"
#include "race/track/KvMapObject.h"

#include <optional>
#include <vector>

namespace cliffhop {

/// Reads "gnd_type".
GroundType readGroundType(TrackFields& fields);

class KvGroundObj : public KvMapObject {
public:
    using KvMapObject::KvMapObject;

    std::string_view fault() const override;
    int bodyCount() const override { return points_.size() >= 2 ? 1 : 0; }

protected:
    void readOwnFields(TrackFields& fields) override;
    void onStart() override;
    void onStop() override { ground_.destroyBody(); }
    void onEnabled(bool enabled) override;

private:
    std::optional<b2PolygonShape> solidShape() const;
    void addEdges();

    MyPsObj ground_{.kind = PsKind::Ground, .ownerObject = this};
    std::vector<Vec2> points_;
    float friction_ = 1;
};

} // namespace cliffhop
