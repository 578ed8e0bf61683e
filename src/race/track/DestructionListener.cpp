#include "race/track/DestructionListener.h"

#include "race/physics/MyPsObj.h"
#include "race/track/KvMapObject.h"

namespace cliffhop {

// Each owner first forgets what is going, so that stopping it leaves the world alone.

void DestructionListener::SayGoodbye(b2Fixture* fixture) {
    MyPsObj* data = MyPsObj::of(fixture);
    if (data && data->kind == PsKind::Trigger) {
        data->fixture = nullptr;
        data->ownerObject->stopMapObject();
    }
}

void DestructionListener::SayGoodbye(b2Joint* joint) {
    MyPsObj* data = MyPsObj::of(joint);
    if (!data)
        return;
    data->joint = nullptr;
    if (data->kind == PsKind::Joint)
        data->ownerObject->stopMapObject();
}

} // namespace cliffhop
