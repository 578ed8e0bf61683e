// The track objects made of hinged segments: bridges, which carry the bike, and ropes, which it passes through.
#pragma once

#include "race/physics/MyPsObj.h"
#include "race/track/Fastening.h"

#include <vector>

namespace cliffhop {

class ChainObject : public KvMapObject {
public:
    using KvMapObject::KvMapObject;

    std::string_view fault() const override;
    int bodyCount() const override { return hasEnds() ? segmentCount_ : 0; }
    /// A chain that is asleep stays as it is, and costs the physics next to nothing.
    void setAsleep(bool asleep);

protected:
    void readOwnFields(TrackFields& fields) override;
    void onStop() override;

    bool hasEnds() const { return points_.size() >= 2; }
    Vec2 firstPoint() const { return points_[0]; }
    Vec2 lastPoint() const { return points_[1]; }
    float fullLength() const { return static_cast<float>(segmentCount_) * segmentSize_.width; }
    /// Lays the segments between the two points, hinged to one another and to each anchor that has a body.
    void buildChain(const Anchor& start, const Anchor& end, const Material& material);

private:
    std::vector<MyPsObj> segments_;
    std::vector<Vec2> points_;
    TrackPicture picture_;
    int segmentCount_ = 10;
    Size segmentSize_{20, 5};
    Vec2 hingeOffset_;
};

class KvBrigeObj : public ChainObject {
public:
    using ChainObject::ChainObject;

protected:
    void onStart() override;
};

class KvRopeObj : public ChainObject, public FastenedObject {
public:
    using ChainObject::ChainObject;

protected:
    void readOwnFields(TrackFields& fields) override;
    void onStart() override;
    void onStop() override;

private:
    /// Keeps the two ends within the rope's length, which light segments alone cannot do under a load.
    MyPsObj tether_{.kind = PsKind::RopeJoint, .ownerObject = this};
};

} // namespace cliffhop
