/*
 * Builds the player's corner of the top bar once and refreshes its texts, bar and portrait in
 * update(). The constructor leaves the name and portrait blank, so update() has to run before the
 * box tells anything of the player, and again after the saved state changes. The shorter
 * constructor hands the main menu's skin to the longer one.
 */
#include "menus/home/PlayerInfoBox.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/tables/RoleRecords.h"

#include <algorithm>

namespace cliffhop {
namespace {

PlayerInfoBox::Skin mainMenuSkin() {
    return {
        .backing = "ms_top_bar_infobox.png",
        .nameBox = "ms_bar_box.png",
        .pencil = "ms_changename_tip.png",
        .portraitRing = "ms_btn_rider.png",
        .experienceTrack = "ms_expbar_bg.png",
        .experienceFill = "ms_expbar_fg.png",
        .level = label("", {.scale = 0.6f, .color = {255, 102, 0}}),
    };
}

} // namespace

PlayerInfoBox::PlayerInfoBox(std::function<void()> namePressed, std::function<void()> portraitPressed)
    : PlayerInfoBox(mainMenuSkin(), std::move(namePressed), std::move(portraitPressed)) {}

PlayerInfoBox::PlayerInfoBox(const Skin& skin, std::function<void()> namePressed,
                             std::function<void()> portraitPressed) {
    constexpr Vec2 kPortraitPlace{70, 74};
    setFrame(skin.backing);
    setAnchor(anchor::kTopLeft);

    Menu& menu = *add(make<Menu>(), 2);
    Node& nameBox = *menu.add(button(skin.nameBox, "", std::move(namePressed)), {198, 93});
    const float middle = nameBox.height() / 2;
    nameBox.add(sprite(skin.pencil), {nameBox.width() - 20, middle}, 1);
    name_ = nameBox.add(label("", {.anchor = anchor::kLeft, .scale = 0.8f, .maxWidth = 106}), {13, middle}, 1);

    menu.add(button(skin.portraitRing, "", std::move(portraitPressed)), kPortraitPlace);
    portrait_ = add(make<Sprite>(), kPortraitPlace, 3);

    Node& track = *add(sprite(skin.experienceTrack, {.anchor = anchor::kLeft}), {119, 50}, 1);
    experience_ = track.add(bar(skin.experienceFill), {0, 4});
    // The skin's own label goes into the track, not a copy, so a second box needs a skin with
    // another label.
    level_ = track.add(skin.level, track.size().center());
}

void PlayerInfoBox::update() {
    const int level = states().getCurLevel();
    name_->setText(states().getNetPlayerName());
    level_->setText(formatText("lv: %d", level));

    // The floor of 1 avoids a division by 0, and the cap stops the bar at full: 30 of 120 gives
    // 25, 150 of 120 gives 100.
    const auto needed = static_cast<float>(std::max(GameApp::getLevelExp(level), 1));
    const float percent = std::min(static_cast<float>(states().getCurExp()) / needed, 1.0f) * 100;
    if (shownPercent_ > percent) // A new level fills from empty.
        experience_->setPercent(0);
    experience_->stopAllActions();
    experience_->run(progressTo(0.3f, percent));
    // This is the target of the animation, not the point the bar had reached.
    shownPercent_ = percent;

    // An unknown rider leaves the portrait as it was.
    if (const KvRiderModel* rider = app().getTagRiderModelByID(states().getCurSeledRider()))
        portrait_->setFrame(rider->facePicture);
}

} // namespace cliffhop
