// What a bike reports while it is ridden. No call comes from inside a physics step.
#pragma once

#include "race/bike/Stunts.h"

namespace cliffhop {

class KvMotorCarObj;

class KvMotorCarObjDelegate {
public:
    /// The rider has died.
    virtual void motorCrushed(KvMotorCarObj& /*bike*/) {}

    virtual void onJumpStart(KvMotorCarObj& /*bike*/) {}
    virtual void onJumpStartFall(KvMotorCarObj& /*bike*/) {}
    virtual void onJumpEnd(KvMotorCarObj& /*bike*/) {}
    /// In the air; `count` is of that kind and in this jump.
    virtual void onFlipping(KvMotorCarObj& /*bike*/, bool /*front*/, int /*count*/) {}
    /// On landing.
    virtual void onFrontFlipEnd(KvMotorCarObj& /*bike*/) {}
    virtual void onBackFlipEnd(KvMotorCarObj& /*bike*/) {}

    virtual void onNOBoostStart(KvMotorCarObj& /*bike*/, NitroSource /*source*/) {}
    virtual void onNOBoostFinished(KvMotorCarObj& /*bike*/) {}

    /// Whether the player leans by tilting the device.
    virtual bool getIsAccControl() const { return false; }

protected:
    virtual ~KvMotorCarObjDelegate() = default;
};

} // namespace cliffhop
