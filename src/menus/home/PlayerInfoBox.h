// The corner of the top bar that shows the player: portrait, name, level and experience.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "kit/base/Namespace.h"

#include <functional>
#include <string_view>

namespace cliffhop {

class PlayerInfoBox : public Sprite {
public:
    /// The frames of the screen's own sheet, and the way its level is written.
    struct Skin {
        std::string_view backing;
        std::string_view nameBox;
        std::string_view pencil;
        std::string_view portraitRing;
        std::string_view experienceTrack;
        std::string_view experienceFill;
        Ref<BitmapLabel> level;
    };

    /// As the main menu shows it.
    PlayerInfoBox(std::function<void()> namePressed, std::function<void()> portraitPressed);
    PlayerInfoBox(const Skin& skin, std::function<void()> namePressed, std::function<void()> portraitPressed);

    void update();

private:
    BitmapLabel* name_;
    BitmapLabel* level_;
    ProgressBar* experience_;
    Sprite* portrait_;
    float shownPercent_ = 0;
};

} // namespace cliffhop
