// The user data of the race's bodies, and of some fixtures and joints: what the thing is, what shows it, who owns it.
// Its owner keeps it at one address for as long as Box2D points at it.
#pragma once

#include "engine/base/Object.h"
#include "kit/base/Namespace.h"

#include <box2d/box2d.h>

#include <cstdint>

namespace cliffhop {

class KvMapObject;
class KvMotorCarObj;

enum class PsKind : std::int16_t {
    Part = 0, ///< A shock, a limb or the torso.
    Head = 1,
    RearWheel = 2,
    FrontWheel = 3,
    Ground = 4,
    Widget = 5, ///< Planks and rope segments too.
    Joint = 6,
    Trigger = 7,
    Nitro = 8,
    RopeJoint = 9,
    Chassis = 10,
};

enum class GroundType : std::int16_t { Plain = 0, Smoke = 1, Gravel = 2, Grass = 3, Snow = 4, Hazard = 5 };

struct MyPsObj {
    PsKind kind = PsKind::Part;
    GroundType groundType = GroundType::Plain;
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr; ///< Where the owner has to destroy it apart from its body.
    b2Joint* joint = nullptr;
    Ref<Node> sprite;
    KvMotorCarObj* ownerBike = nullptr;
    KvMapObject* ownerObject = nullptr;

    /// Of a body, a fixture or a joint; null when it has none.
    static MyPsObj* of(auto* thing) { return reinterpret_cast<MyPsObj*>(thing->GetUserData().pointer); }
    void attachTo(auto* thing) { thing->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this); }

    bool isWheel() const { return kind == PsKind::RearWheel || kind == PsKind::FrontWheel; }
    /// Whether it fires triggers and collects nitro bottles, which the chassis does not.
    bool touchesSensors() const { return kind <= PsKind::FrontWheel; }

    /// Puts the sprite where the body is.
    void placeSprite() const;
    /// Destroys the body and removes the sprite, as far as there are any.
    void destroyBody();
};

/// Who collides with whom. The parts of the bike pass through one another and through the rider, and so do his.
namespace collision {
b2Filter bike();
b2Filter rider();
/// Touches neither the bike nor the rider.
b2Filter rope();
} // namespace collision

} // namespace cliffhop
