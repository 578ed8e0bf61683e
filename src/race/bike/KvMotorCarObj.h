// The player's motorbike with its rider: the controls, jumps and flips, boosts, and the crash.
//
// The play layer owns it. Controls arrive about 30 times a second and do nothing unless the rider is riding; update()
// follows each physics step. A negative spin of the rear wheel drives forward, to the right.
#pragma once

#include "race/bike/BikeEffects.h"
#include "race/bike/BikeRig.h"
#include "race/bike/EngineSound.h"
#include "race/bike/KvMotorCarObjDelegate.h"

namespace cliffhop {

enum class MOTOR_CAR_STATES {
    Riding = 0,
    Dying = 1, ///< Until the next update.
    Dead = 2,
};

class KvMotorCarObj {
public:
    static constexpr float kNitroSeconds = 5;

    /// Builds the bike with its chassis at `start`, in pixels. Null when the tables lack the motorbike or the rider.
    static std::unique_ptr<KvMotorCarObj> initMotorCar(b2World& world, Node& layer, Vec2 start, int motorId,
                                                       int riderId, int playerIndex);
    KvMotorCarObj(b2World& world, Node& layer, Vec2 start, const KvMotorModel& motor, const KvRiderModel& rider,
                  int playerIndex);

    KvMotorCarObjDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvMotorCarObjDelegate* delegate) { delegate_ = delegate; }
    const KvMotorModel& getMotorModel() const { return motorModel_; }
    const KvRiderModel& getRiderModel() const { return riderModel_; }
    int getPlayerIndex() const { return playerIndex_; }
    const DrivingValues& values() const { return values_; }

    b2Body& body(BikePart part) const { return rig_.body(part); }
    /// In pixels.
    Vec2 position(BikePart part) const { return toPixels(body(part).GetPosition()); }
    const BikeSprites& sprites() const { return sprites_; }
    void setCarVisible(bool visible);
    void playFadeInEffect(float seconds);

    void update(float dt);

    // Controls; KvMotorCarObjControls.cpp.

    void controlSpeedUp(float dt);
    /// Brakes while rolling forward, and reverses when pressed again at rest.
    void controlSpeedDown(float dt);
    void controlBrake(float dt);
    /// Once, when the speed controls are let go.
    void controlIdle(float dt);
    void controlLeanFoward(float dt);
    void controlLeanBackward(float dt);
    /// By tilt: the lean stays where this puts it.
    void controlLeanToPhase(float dt, float target);
    void setTiltControl(bool on) { tiltControl_ = on; }
    /// From -1, right back, to 1.
    float leanPhase() const { return leanPhase_; }
    /// The speed that the motor aims at; 0 once the bike has fallen apart.
    float motorSpeed() const;
    /// A bike that is about to leave the picture on the left does not reverse.
    bool getIsOutOfRange() const { return outOfRange_; }
    void setIsOutOfRange(bool outOfRange) { outOfRange_ = outOfRange; }

    // The ground and the air.

    /// Before each physics step; touchWheel() may then be called from inside it.
    void clearWheelContacts() { front_.touched = rear_.touched = false; }
    void touchWheel(PsKind wheel) { wheelState(wheel).touched = true; }
    bool hasTouched(PsKind wheel) const { return (wheel == PsKind::RearWheel ? rear_ : front_).touched; }
    /// Lets a wheel that pushes against the ground at `point`, in metres, throw some of it up.
    void skid(const MyPsObj& wheel, GroundType ground, b2Vec2 point);

    bool isAirborne() const { return airborne_; }
    float airTime() const { return airTime_; }
    /// Of the jumps that have been landed.
    FlipCount totalFlips() const { return totalFlips_; }

    // Boosts. The two share one timer.

    void startNOBoosting(float seconds, NitroSource source);
    void startBonusBoosting(float seconds);
    void endBoosts();
    bool getIsBoosting() const { return nitro_; }
    bool getIsBonusBoost() const { return bonus_; }
    bool getIsGhostRuning() const { return trail_.isRunning(); }
    float getCurBoostTime() const { return boostTime_; }

    // The crash. Both calls take effect at the next update.

    void playerDie();
    void motorExplode();
    MOTOR_CAR_STATES getCurState() const { return state_; }
    bool isRiding() const { return state_ == MOTOR_CAR_STATES::Riding; }
    bool hasExploded() const { return exploded_; }
    void shutDownEngine() { sound_.shutDownEngine(); }

private:
    enum class EngineMode { Idle = 0, Accelerating = 1, Reversing = 2, Braking = 3 };

    struct WheelState {
        bool touched = false;
        float effectCooldown = 0;
    };

    WheelState& wheelState(PsKind wheel) { return wheel == PsKind::RearWheel ? rear_ : front_; }
    KvMotorCarObjDelegate& listener() const;
    void addFlame();
    void playTireFrictionEffects(GroundType ground, b2Vec2 point, float direction, float strength, bool clockwise);

    float rearSpin() const { return body(BikePart::RearWheel).GetAngularVelocity(); }
    void setWheelDamping(float front, float rear);
    void cutMotor(float speed);
    void leanToward(float target, float dt);
    void returnLeanToCentre(float dt);
    void updateLeanForce();
    void updatePhasePosition(float phase);

    void updateBoosts(float dt);
    void onNOBoostingFinished();
    void onBonusBoostingFinished();
    void beginBoost(BoostFactors factors, float seconds);
    void clearBoost();
    void updateMotroTorque();

    void updateJump(float dt);
    void startJump();
    void countFlips();
    void endJump();

    void playerDead();
    void motorExploded();

    KvMotorCarObjDelegate* delegate_ = nullptr;
    const KvMotorModel& motorModel_;
    const KvRiderModel& riderModel_;
    int playerIndex_;
    bool highPerformance_;
    DrivingValues values_;
    BikeRig rig_;

    BikeSprites sprites_;
    Ref<Node> effectLayer_; // Follows the chassis.
    Sprite* flame_ = nullptr;
    std::vector<Ref<SpriteFrame>> deadHeadFrames_;
    BoostTrail trail_;
    EngineSound sound_;

    MOTOR_CAR_STATES state_ = MOTOR_CAR_STATES::Riding;
    bool exploded_ = false;
    bool explosionPending_ = false;

    EngineMode mode_ = EngineMode::Idle;
    bool brakeLatched_ = false; // Speed-down began as braking, and stays that until it is let go.
    bool outOfRange_ = false;
    float previousSpin_ = 0;

    float leanPhase_ = 0;
    float posturePhase_ = 0;
    bool tiltControl_ = false;

    WheelState front_;
    WheelState rear_;
    bool airborne_ = false;
    float airTime_ = 0;
    float airRotation_ = 0; // Counter-clockwise degrees since the take-off or the last flip.
    FlipCount jumpFlips_;
    FlipCount totalFlips_;

    bool nitro_ = false;
    bool bonus_ = false;
    float boostTime_ = 0;
    BoostFactors boost_;
};

} // namespace cliffhop
