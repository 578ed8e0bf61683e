// What the race shows of itself: lives, the clock, the stage's name and the progress of a flip challenge.
#pragma once

#include "engine/scene/Layer.h"
#include "kit/base/Namespace.h"
#include "race/bike/Stunts.h"

#include <string_view>

namespace cliffhop {

class RaceHud : public Layer {
public:
    RaceHud();

    void updateLifeCountNum();
    void updateGameTimer(float seconds);
    void updateStageInfo();
    /// Shows the counter, at 0, when the player's challenge asks for flips on this stage.
    void updateflipData();
    /// `count` is of the whole race.
    void showFlips(FlipType type, int count);

private:
    struct FlipCounter {
        Node* title = nullptr;
        CharMapLabel* label = nullptr;
    };

    FlipCounter addFlipCounter(std::string_view frame, float labelDrop);

    CharMapLabel* lives_;
    CharMapLabel* seconds_;
    CharMapLabel* hundredths_;
    BitmapLabel* stageName_;
    FlipCounter frontFlips_;
    FlipCounter backFlips_;
};

} // namespace cliffhop
