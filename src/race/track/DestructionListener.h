// Tells track objects of the fixtures and joints that Box2D destroys along with a body, so that none is destroyed
// twice.
#pragma once

#include <box2d/b2_world_callbacks.h>

namespace cliffhop {

class DestructionListener : public b2DestructionListener {
public:
    void SayGoodbye(b2Fixture* fixture) override;
    void SayGoodbye(b2Joint* joint) override;
};

} // namespace cliffhop
