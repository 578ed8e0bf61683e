/*
 * Carries a panel from loading its sheet to its removal, with the closing animation in between.
 * Closing by button passes through hideSignMissonScene(), whose callback ends in hideSignMisson().
 */
#include "menus/daily/DailyPanel.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"

namespace cliffhop {
namespace {

constexpr float kAdChance = 50;
constexpr int kAdChanceId = 1;

} // namespace

DailyPanel::DailyPanel(std::string_view sheet, std::string_view background) : sheet_(sheet) {
    frames().addSheet(sheet_);
    setPanel(picture(background), size().center());
    dialog_ = add(KvCommonDlgs::create(this), 200);
}

void DailyPanel::btnClosePress() {
    playButtonSound();
    hideSignMissonScene();
}

void DailyPanel::hideSignMissonScene() {
    close([this] { hideSignMisson(); });
}

void DailyPanel::hideSignMisson() {
    closeAtOnce();
    // The derived class reports while the panel is still in the scene.
    reportDismissal();
    removeFromParent();
    frames().removeSheet(sheet_);
}

Ref<MenuItem> DailyPanel::panelButton(std::string_view name, std::function<void()> pressed) {
    return button(name, [this, pressed = std::move(pressed)] {
        // Whether the panel is open is tested at the press, not when the button is made. An empty
        // callback is allowed and does nothing.
        if (pressed && isOpen())
            pressed();
    });
}

MenuItem& DailyPanel::addRowButton(Node& row, std::string_view name, Vec2 place, std::function<void()> pressed) {
    return *row.add(make<Menu>(), 100)->add(panelButton(name, std::move(pressed)), place);
}

void DailyPanel::reportVisit(const std::string& event) {
    app().trackEvent(event);
    if (app().getPseRandomProp(kAdChance, kAdChanceId))
        app().showInterAD();
}

void addProgress(Node& track, std::string_view fill, int done, int target, const Look& textLook) {
    // A target of 0 gives an empty bar instead of a division by zero, and 3 of 4 gives 75 percent.
    track.add(bar(fill, target > 0 ? 100.0f * static_cast<float>(done) / static_cast<float>(target) : 0));
    track.add(label(formatText("%d / %d", done, target), textLook), track.size().center());
}

} // namespace cliffhop
