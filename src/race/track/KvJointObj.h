// A hinge, a slide or a weld between two widgets, or between a widget and the ground.
#pragma once

#include "race/physics/MyPsObj.h"
#include "race/track/Fastening.h"

namespace cliffhop {

class KvJointObj : public KvMapObject, public FastenedObject {
public:
    using KvMapObject::KvMapObject;

    std::string_view fault() const override;
    /// Null unless it is started and both its sides have a body.
    b2Joint* joint() const { return joint_.joint; }
    /// In Box2D's units; for a slide `torque` is a force. A weld has no motor.
    void setMotor(bool on, float speed, float torque);

protected:
    void readOwnFields(TrackFields& fields) override;
    void onStart() override;
    void onStop() override { destroyJoint(joint_.joint); }

private:
    enum class Type { Weld = 0, Revolute = 1, Prismatic = 2 };

    Anchor anchorOf(const Fastening& side) const;
    b2Joint* makeJoint(const Anchor& a, const Anchor& b) const;

    MyPsObj joint_{.kind = PsKind::Joint, .ownerObject = this};
    Type type_ = Type::Weld;
    Vec2 axis_{1, 0};
    float referenceAngle_ = 0;
    bool limited_ = false;
    float lowerLimit_ = 0; // Degrees, or pixels for a slide.
    float upperLimit_ = 0;
    bool motorOn_ = false;
    float motorSpeed_ = 0;
    float motorTorque_ = 0;
};

} // namespace cliffhop
