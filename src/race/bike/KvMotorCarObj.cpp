/*
 * Carries a bike from its build through riding, jumps and boosts to the crash. Between updates,
 * playerDie() and motorExplode() only leave marks in state_ and explosionPending_, which update()
 * then acts on, and the wheels' touched flags tell it when a jump starts and ends. Both kinds of
 * boost share one timer and one set of factors, by which the speed controls multiply. The state
 * goes from Riding over Dying to Dead and never back.
 */
#include "race/bike/KvMotorCarObj.h"

#include "core/app/GameApp.h"
#include "core/app/Sound.h"
#include "core/base/Format.h"
#include "core/base/MyMath.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr int kBikeDepth = 200;
constexpr int kEffectDepth = 201;
constexpr float kHeadFrameSeconds = 0.2f;
constexpr float kFlameFrameSeconds = 0.15f;

// Ten degrees short of a full turn, so a slightly incomplete flip still counts.
constexpr float kFlipDegrees = 350;
constexpr float kFlipBonusSeconds = 3;
constexpr BoostFactors kNitroFactors{.speed = 1.2f, .acceleration = 1.5f};
constexpr BoostFactors kBonusFactors{.speed = 1.1f, .acceleration = 1.3f};

constexpr float kTyreEffectCooldown = 0.02f;
constexpr float kSpinOfFullSpray = 20;
constexpr float kWreckWheelDamping = 1.5f;

std::vector<Ref<SpriteFrame>> numberedFrames(std::string_view pattern, int count) {
    std::vector<Ref<SpriteFrame>> pictures;
    // A negative count would turn into a huge size here, so it is raised to zero and yields an
    // empty list.
    pictures.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int number = 0; number < count; ++number)
        pictures.push_back(frames().get(formatText(pattern, number)));
    return pictures;
}

void loopFrames(Sprite& sprite, std::string_view pattern, int count, float secondsPerFrame) {
    if (count > 0)
        sprite.run(repeatForever(animate(numberedFrames(pattern, count), secondsPerFrame)));
}

} // namespace

std::unique_ptr<KvMotorCarObj> KvMotorCarObj::initMotorCar(b2World& world, Node& layer, Vec2 start, int motorId,
                                                           int riderId, int playerIndex) {
    const KvMotorModel* motor = app().getTagMotorModelByID(motorId);
    const KvRiderModel* rider = app().getTagRiderModelByID(riderId);
    if (!motor || !rider)
        return nullptr;
    return std::make_unique<KvMotorCarObj>(world, layer, start, *motor, *rider, playerIndex);
}

// Member order matters: rig_ is built from values_, so values_ has to be declared before it. The
// motor and rider entries are kept by reference and must outlive the bike.
KvMotorCarObj::KvMotorCarObj(b2World& world, Node& layer, Vec2 start, const KvMotorModel& motor,
                             const KvRiderModel& rider, int playerIndex)
    : motorModel_(motor),
      riderModel_(rider),
      playerIndex_(playerIndex),
      highPerformance_(app().isHighPerformanceDevice()),
      values_(DrivingValues::of(motor.current(), rider.base)),
      rig_(world, start, motor, values_, *this),
      sprites_(addBikeSprites(layer, motor, rider, kBikeDepth, kBikeDepth)),
      effectLayer_(layer.add(make<Node>(), start, kEffectDepth)),
      deadHeadFrames_(numberedFrames(rider.deadHeadPicture, rider.deadHeadFrames)) {
    rig_.dress(sprites_);
    addFlame();
    loopFrames(*sprites_[BikePart::Head], rider.headPicture, rider.headFrames, kHeadFrameSeconds);
    playFadeInEffect(1);
    sound_.setEngineSlowState();
}

void KvMotorCarObj::addFlame() {
    Sprite& chassis = *sprites_[BikePart::Chassis];
    flame_ = chassis.add(Sprite::fromFrame(formatText(motorModel_.flamePicture, 0)),
                         chassis.size().center() + motorModel_.flamePosition);
    flame_->setAnchor({0.5f, 0.85f});
    flame_->setRotation(motorModel_.flameDirection);
    loopFrames(*flame_, motorModel_.flamePicture, motorModel_.flameFrames, kFlameFrameSeconds);
    flame_->pause();
    flame_->setVisible(false);
}

// Falls back to a delegate whose reports do nothing, so callers can announce events without
// testing for null.
KvMotorCarObjDelegate& KvMotorCarObj::listener() const {
    static struct : KvMotorCarObjDelegate {
    } nobody;
    return delegate_ ? *delegate_ : nobody;
}

void KvMotorCarObj::setCarVisible(bool visible) {
    for (const Ref<Sprite>& sprite : sprites_)
        sprite->setVisible(visible);
}

void KvMotorCarObj::playFadeInEffect(float seconds) {
    setCarVisible(true);
    for (const Ref<Sprite>& sprite : sprites_) {
        sprite->setOpacity(0);
        sprite->run(fadeIn(seconds));
    }
}

void KvMotorCarObj::update(float dt) {
    sound_.coolDown(dt);
    updateBoosts(dt);
    returnLeanToCentre(dt);
    // Death is handled before the explosion, since motorExplode() asks for both and playerDead()
    // still needs the motor: cutMotor() uses it unchecked, and after fallApart() it may be gone.
    if (state_ == MOTOR_CAR_STATES::Dying)
        playerDead();
    if (explosionPending_)
        motorExploded();
    for (WheelState* wheel : {&front_, &rear_}) {
        if (wheel->effectCooldown > 0)
            wheel->effectCooldown -= dt;
    }
    if (highPerformance_)
        trail_.update(dt, sprites_);
    updateJump(dt);
    effectLayer_->setPosition(sprites_[BikePart::Chassis]->position());
    sound_.keepDroning(dt);
}

// Tyres.

void KvMotorCarObj::skid(const MyPsObj& wheel, GroundType ground, b2Vec2 point) {
    WheelState& state = wheelState(wheel.kind);
    if (state.effectCooldown > 0)
        return;
    state.effectCooldown = kTyreEffectCooldown;

    const float spin = wheel.body->GetAngularVelocity();
    const bool clockwise = spin < 0;
    const float toGround = MyMath::getOriginAngle(toPixels(point - wheel.body->GetPosition()));
    // The spray leaves at a right angle to the line from the axle to the ground, on the side set
    // by the direction of spin. Its strength grows with the spin up to 20, so a spin of 10 gives
    // 0.5.
    playTireFrictionEffects(ground, point, clockwise ? toGround - 90 : toGround + 90,
                            std::min(std::abs(spin) / kSpinOfFullSpray, 1.0f), clockwise);
}

void KvMotorCarObj::playTireFrictionEffects(GroundType ground, b2Vec2 point, float direction, float strength,
                                            bool clockwise) {
    if (!highPerformance_)
        return;
    if (auto burst = tyreBurst(ground, direction, strength, clockwise))
        effectLayer_->add(make<Particles>(std::move(*burst)), toPixels(point - body(BikePart::Chassis).GetPosition()));
}

// Jumps.

void KvMotorCarObj::updateJump(float dt) {
    const bool touched = front_.touched || rear_.touched;
    // A jump starts only when both wheels are off the ground, and one wheel touching ends it.
    // Flips are counted before the landing is handled, so a turn completed in the last step still
    // counts.
    if (!airborne_ && !touched)
        startJump();
    if (!airborne_)
        return;
    airTime_ += dt;
    airRotation_ += dt * body(BikePart::Chassis).GetAngularVelocity() * kDegreesPerRadian;
    countFlips();
    if (touched)
        endJump();
}

void KvMotorCarObj::startJump() {
    airborne_ = true;
    airTime_ = 0;
    airRotation_ = 0;
    jumpFlips_ = {};
    listener().onJumpStart(*this);
}

void KvMotorCarObj::countFlips() {
    if (std::abs(airRotation_) < kFlipDegrees)
        return;
    // Negative rotation is clockwise, a front flip for a bike heading right. Starting again from
    // zero drops the excess: at -356 degrees one front flip is counted and the 6 degrees are lost.
    const bool front = std::exchange(airRotation_, 0) < 0;
    listener().onFlipping(*this, front, ++(front ? jumpFlips_.front : jumpFlips_.back));
}

void KvMotorCarObj::endJump() {
    airborne_ = false;
    totalFlips_.front += jumpFlips_.front;
    totalFlips_.back += jumpFlips_.back;
    // A rider who died in the air still has the flips added to the totals above, but earns no flip
    // reports and no bonus.
    if (isRiding() && jumpFlips_.front + jumpFlips_.back > 0) {
        if (jumpFlips_.front > 0)
            listener().onFrontFlipEnd(*this);
        if (jumpFlips_.back > 0)
            listener().onBackFlipEnd(*this);
        startBonusBoosting(kFlipBonusSeconds);
    }
    listener().onJumpEnd(*this);
}

// Boosts.

void KvMotorCarObj::startNOBoosting(float seconds, NitroSource source) {
    // A running bonus does not block nitro, which then overwrites its timer and factors. In
    // startBonusBoosting() either boost blocks.
    if (nitro_ || !isRiding())
        return;
    sound().playGameSound("se_speed");
    nitro_ = true;
    flame_->resume();
    flame_->setVisible(true);
    beginBoost(kNitroFactors, seconds);
    listener().onNOBoostStart(*this, source);
}

void KvMotorCarObj::startBonusBoosting(float seconds) {
    if (nitro_ || bonus_ || !isRiding())
        return;
    sound().playGameSound("se_reset");
    bonus_ = true;
    beginBoost(kBonusFactors, seconds);
}

void KvMotorCarObj::updateBoosts(float dt) {
    if (nitro_) {
        // Nitro works the throttle by itself, whether or not the player does.
        controlSpeedUp(dt);
        if (boostTime_ > 0)
            boostTime_ -= dt;
        else
            onNOBoostingFinished();
    }
    // With only a bonus running, 0.01 seconds left and a dt of 0.02, this update takes the timer
    // to -0.01 and the next one ends the boost.
    if (bonus_) {
        if (boostTime_ > 0)
            boostTime_ -= dt;
        else
            onBonusBoostingFinished();
    }
}

void KvMotorCarObj::endBoosts() {
    if (nitro_)
        onNOBoostingFinished();
    if (bonus_)
        onBonusBoostingFinished();
}

void KvMotorCarObj::onNOBoostingFinished() {
    nitro_ = false;
    flame_->pause();
    flame_->setVisible(false);
    clearBoost();
    listener().onNOBoostFinished(*this);
}

void KvMotorCarObj::onBonusBoostingFinished() {
    bonus_ = false;
    clearBoost();
}

void KvMotorCarObj::beginBoost(BoostFactors factors, float seconds) {
    trail_.start();
    boostTime_ = seconds;
    boost_ = factors;
    // The torque limit is stored in the joint, so it has to be set anew whenever boost_ changes,
    // while the speed controls read the other factors afresh on each call.
    updateMotroTorque();
}

void KvMotorCarObj::clearBoost() {
    trail_.stop();
    boostTime_ = 0;
    boost_ = {};
    updateMotroTorque();
}

void KvMotorCarObj::updateMotroTorque() {
    if (rig_.motor())
        rig_.motor()->SetMaxMotorTorque(values_.motorTorque * boost_.torque);
}

// The crash.

void KvMotorCarObj::playerDie() {
    if (isRiding())
        state_ = MOTOR_CAR_STATES::Dying;
}

void KvMotorCarObj::motorExplode() {
    exploded_ = true;
    explosionPending_ = true;
    playerDie();
}

void KvMotorCarObj::playerDead() {
    state_ = MOTOR_CAR_STATES::Dead;
    Sprite& head = *sprites_[BikePart::Head];
    // Ends the endless head loop, which would otherwise keep replacing the dead frames.
    head.stopAllActions();
    if (!deadHeadFrames_.empty()) {
        head.setFrame(deadHeadFrames_.front());
        head.run(animate(deadHeadFrames_, kHeadFrameSeconds));
    }

    endBoosts();
    cutMotor(0);
    setWheelDamping(kWreckWheelDamping, kWreckWheelDamping);
    rig_.releaseRider();
    listener().motorCrushed(*this);
    shutDownEngine();
}

void KvMotorCarObj::motorExploded() {
    explosionPending_ = false;
    rig_.fallApart();
}

} // namespace cliffhop
