// The switches for music, sound, vibration and steering, as the settings and the pause dialog show them. They act
// at once, and what they change is saved by the next flush.
#pragma once

#include "core/base/Codes.h"
#include "engine/widgets/Menu.h"

#include <functional>
#include <string>

namespace cliffhop {

class SettingSwitches : public Menu {
public:
    struct Layout {
        /// How the captions' frames begin; they go on "music", "sound", "shake", "control", "ctl_acc", "ctl_button".
        std::string captionPrefix;
        Vec2 music; ///< The right edge of its checkbox, like the next two.
        Vec2 sound;
        Vec2 shake;
        Vec2 steering; ///< The left edge of its switch.
        Music tune;    ///< What plays when the music is switched on.
    };

    explicit SettingSwitches(Layout layout);

    /// Shows the saved values.
    void updateBtnStates();

private:
    Ref<Sprite> captionSprite(std::string_view name) const;
    MenuItem* addCheckbox(std::string_view name, Vec2 place, const std::function<void()>& toggle);
    void addSteeringSwitch();
    void updateSwitchBtnViewState(bool tilt);

    void menuMusicCallback();
    void menuSoundCallback();
    void menuShakeCallback();
    void menuControlWayCallback();

    Layout layout_;
    MenuItem* music_;
    MenuItem* sound_;
    MenuItem* shake_;
    MenuItem* steering_ = nullptr;
};

} // namespace cliffhop
