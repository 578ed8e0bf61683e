// Between the race scene and the bike: the controls one way, the stunts the other.
#include "race/play/KvPlayLayer.h"

#include "race/bike/KvMotorCarObj.h"

namespace cliffhop {

// Until setMotorCar() has made a bike, input is dropped, not kept for later.
void KvPlayLayer::controlSpeedUp(float dt) {
    if (bike_)
        bike_->controlSpeedUp(dt);
}

void KvPlayLayer::controlSpeedDown(float dt) {
    if (!bike_)
        return;
    // At the camera's limit the bike brakes instead of reversing. followRace() sets the bike's
    // flag by the same test.
    if (camera_.isOutOfRange(bike_->position(BikePart::Torso).x))
        bike_->controlBrake(dt);
    else
        bike_->controlSpeedDown(dt);
}

void KvPlayLayer::controlBrake(float dt) {
    if (bike_)
        bike_->controlBrake(dt);
}

void KvPlayLayer::controlIdle(float dt) {
    if (bike_)
        bike_->controlIdle(dt);
}

void KvPlayLayer::controlLeanFoward(float dt) {
    if (bike_)
        bike_->controlLeanFoward(dt);
}

void KvPlayLayer::controlLeanBackward(float dt) {
    if (bike_)
        bike_->controlLeanBackward(dt);
}

void KvPlayLayer::controlLeanTo(float dt, float target) {
    // Unlike the other controls, tilt acts only while racing and when switched on, so readings
    // that arrive during a pause do not lean the bike.
    if (bike_ && state_ == State::Racing && tiltControl_)
        bike_->controlLeanToPhase(dt, target);
}

void KvPlayLayer::controlNOBoost() {
    if (bike_)
        bike_->startNOBoosting(KvMotorCarObj::kNitroSeconds, NitroSource::Control);
}

void KvPlayLayer::setTiltControl(bool on) {
    // Stored here as well, so getIsAccControl() gives the right answer even when the choice is
    // made before there is a bike.
    tiltControl_ = on;
    if (bike_)
        bike_->setTiltControl(on);
}

void KvPlayLayer::onFrontFlipEnd(KvMotorCarObj& bike) {
    // Reports the bike's running total of front flips, not just the one that has ended.
    listener().onFlipOver(FlipType::Front, bike.totalFlips().front);
}

void KvPlayLayer::onBackFlipEnd(KvMotorCarObj& bike) {
    listener().onFlipOver(FlipType::Back, bike.totalFlips().back);
}

void KvPlayLayer::onFlipping(KvMotorCarObj& /*bike*/, bool front, int count) {
    // A crashed bike may go on tumbling, and those turns are not reported as flips in progress.
    if (!crashed_)
        listener().onPlayerFlipping(front, count);
}

void KvPlayLayer::onNOBoostStart(KvMotorCarObj& /*bike*/, NitroSource source) {
    listener().onPlayerStartNOBoost(source);
}

void KvPlayLayer::onNOBoostFinished(KvMotorCarObj& /*bike*/) {
    listener().onPlayerStopNOBoost();
}

} // namespace cliffhop
