// The track objects that notice the wheels and the rider's head: trigger areas and nitro bottles.
#pragma once

#include "race/physics/MyPsObj.h"
#include "race/track/KvMapObject.h"

#include <vector>

namespace cliffhop {

/// Runs one map command when it is entered, and another when it is armed: at its start, and again after its reset time.
class KvTriggerObj : public KvMapObject {
public:
    using KvMapObject::KvMapObject;

    std::string_view fault() const override;

    bool isFired() const { return fired_; }
    void onTrigger();
    void resetTrigger();
    void onTickResetTimer(float dt);

protected:
    void readOwnFields(TrackFields& fields) override;
    void onStart() override;
    void onStop() override;

private:
    MyPsObj area_{.kind = PsKind::Trigger, .ownerObject = this};
    std::vector<Vec2> points_;
    std::string onTriggerCommand_;
    std::string onResetCommand_;
    float resetTime_ = 0; // Never.
    float firedFor_ = 0;
    bool fired_ = true;
};

class KvMapNoObj : public KvMapObject {
public:
    using KvMapObject::KvMapObject;

    int bodyCount() const override { return 1; }
    bool isEaten() const { return eaten_; }
    /// Marks it as eaten, lets it dwindle away and then stops it.
    void playEatEffect();

protected:
    void onStart() override;
    void onStop() override { bottle_.destroyBody(); }

private:
    MyPsObj bottle_{.kind = PsKind::Nitro, .ownerObject = this};
    bool eaten_ = false;
};

} // namespace cliffhop
