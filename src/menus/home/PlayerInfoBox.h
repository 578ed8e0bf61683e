// The corner of the top bar that shows the player: portrait, name, level and experience.
#pragma once

#include "engine/render/Sprite.h"
#include "kit/base/Namespace.h"

#include <functional>

namespace cliffhop {

class PlayerInfoBox : public Sprite {
public:
    PlayerInfoBox(std::function<void()> namePressed, std::function<void()> portraitPressed);

    void update();

private:
    BitmapLabel* name_;
    BitmapLabel* level_;
    ProgressBar* experience_;
    Sprite* portrait_;
    float shownPercent_ = 0;
};

} // namespace cliffhop
