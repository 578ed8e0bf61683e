// The ring of lights on the lucky wheel's rim, around this node's position.
#pragma once

#include "core/dialogs/Widgets.h"
#include "race/results/WheelRules.h"

namespace cliffhop {

class WheelLights : public Node {
public:
    WheelLights();

    /// Three lights chase each other round the rim.
    void chase() { setMode(Mode::Running); }
    /// All blink, the faster the faster the wheel turns.
    void blink() { setMode(Mode::Blinking); }
    /// Only the slot's lights blink.
    void blinkSlot(const KvLuckyWheelProp& slot);

    /// `pace` is the wheel's speed, from 0 to 1.
    void update(float seconds, float pace);

private:
    enum class Mode { Running = 1, Blinking = 2, Prize = 3 };

    void setMode(Mode mode);
    float period(float pace) const;
    bool isLit(int light) const;
    void updateLedState();

    std::vector<Sprite*> lights_;
    Mode mode_ = Mode::Running;
    KvLuckyWheelProp prize_;
    float timer_ = 0;
    int runner_ = 0;
    bool on_ = false;
};

} // namespace cliffhop
