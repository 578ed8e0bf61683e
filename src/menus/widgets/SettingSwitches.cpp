/*
 * Builds the captions, checkboxes and steering switch, and makes them mirror the stored settings.
 * A tap runs a callback that flips one stored value and then calls updateBtnStates(), which reads
 * all four back from states(). The music and sound callbacks write through app(), the other two
 * through states(), so a music or sound flip shows only once states() has it.
 */
#include "menus/widgets/SettingSwitches.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"

namespace cliffhop {
namespace {

// These tags find the captions again among the children of the steering switch, so they must
// differ from each other.
constexpr int kTiltCaptionTag = 86;
constexpr int kButtonsCaptionTag = 87;
constexpr int kDimmed = 166;

} // namespace

// updateBtnStates() uses all four widgets, so it has to come after they are made.
SettingSwitches::SettingSwitches(Layout layout) : layout_(std::move(layout)) {
    music_ = addCheckbox("music", layout_.music, [this] { menuMusicCallback(); });
    sound_ = addCheckbox("sound", layout_.sound, [this] { menuSoundCallback(); });
    shake_ = addCheckbox("shake", layout_.shake, [this] { menuShakeCallback(); });
    addSteeringSwitch();
    updateBtnStates();
}

Ref<Sprite> SettingSwitches::captionSprite(std::string_view name) const {
    return sprite(formatText("%s%s.png", layout_.captionPrefix, name));
}

MenuItem* SettingSwitches::addCheckbox(std::string_view name, Vec2 place, const std::function<void()>& toggle) {
    // The words are an item of their own with the same toggle, so tapping them works like tapping
    // the box. With the box's right edge at x = 300, theirs is at 250.
    const auto words = make<MenuItem>(captionSprite(name), nullptr, nullptr, [toggle](MenuItem&) { toggle(); });
    add(words, place - Vec2{50, 0})->setAnchor(anchor::kRight);

    MenuItem* checkbox = add(button("set_checkbox", toggle), place);
    checkbox->setAnchor(anchor::kRight);
    return checkbox;
}

void SettingSwitches::addSteeringSwitch() {
    add(captionSprite("control"), layout_.steering - Vec2{10, 0})->setAnchor(anchor::kRight);

    const auto toggle = [this] { menuControlWayCallback(); };
    steering_ = add(button("set_switch_left.png", "set_switch_right.png", toggle), layout_.steering);
    steering_->setAnchor(anchor::kLeft);
    const auto [width, height] = steering_->size();
    steering_->add(captionSprite("ctl_acc"), {width * 0.26f, height / 2}, 1)->setTag(kTiltCaptionTag);
    steering_->add(captionSprite("ctl_button"), {width * 0.74f, height / 2}, 1)->setTag(kButtonsCaptionTag);
}

void SettingSwitches::updateBtnStates() {
    music_->setSelected(states().getIsMusic());
    sound_->setSelected(states().getIsSound());
    shake_->setSelected(states().getIsShake());
    updateSwitchBtnViewState(states().getIsAccelerometter());
}

void SettingSwitches::updateSwitchBtnViewState(bool tilt) {
    // Selected stands for buttons. With tilt false the switch is selected, the tilt caption drops
    // to 166 and the button caption gets the full 255.
    steering_->setSelected(!tilt);
    steering_->childByTag(kTiltCaptionTag)->setOpacity(tilt ? 255 : kDimmed);
    steering_->childByTag(kButtonsCaptionTag)->setOpacity(tilt ? kDimmed : 255);
}

void SettingSwitches::menuMusicCallback() {
    // The new value is worked out once, before the setter runs, and also decides whether the tune
    // starts or stops.
    const bool on = !app().getIsMusicOn();
    app().setIsMusicOn(on);
    if (on)
        sound().playSoundBackground(layout_.tune);
    else
        sound().stopSoundBackground();
    updateBtnStates();
}

void SettingSwitches::menuSoundCallback() {
    app().setIsSoundOn(!app().getIsSoundOn());
    updateBtnStates();
}

void SettingSwitches::menuShakeCallback() {
    playButtonSound();
    states().setIsShake(!states().getIsShake());
    updateBtnStates();
}

void SettingSwitches::menuControlWayCallback() {
    playButtonSound();
    states().setIsAccelerometter(!states().getIsAccelerometter());
    updateBtnStates();
}

} // namespace cliffhop
