/*
 * Shows the abilities of a motor as bars and figures, with the gain of the next upgrade beside
 * them. initCtl() must run first: it builds the rows, and each keeps a pointer to member with
 * which the update methods read the same ability from the motor and from the gain.
 */
#include "menus/garage/KvCtrlMotorInfoBox.h"

#include "menus/garage/Upgrades.h"

namespace cliffhop {
namespace {

/// Added to a preview, so that the smallest gain still shows beyond the current bar.
constexpr int kPreviewLead = 20;

void slideTo(ProgressBar& bar, int value) {
    // A slide still under way would otherwise compete with the new one for the bar.
    bar.stopAllActions();
    bar.run(progressTo(0.5f, abilityPercent(value)));
}

} // namespace

Ref<Sprite> depotBoard() {
    auto board = sprite("rs_depot_bg.png");
    board->add(sprite("rs_depot_foot.png", {.anchor = anchor::kTopLeft}), {0, 4}, -1);
    return board;
}

void KvCtrlMotorInfoBox::initCtl() {
    Node& board = *add(depotBoard());
    const Look valueLook{.anchor = anchor::kLeft, .scale = 1.2f, .color = {14, 255, 252}};
    const Look previewLook{.anchor = anchor::kLeft, .scale = 1.1f, .color = {116, 225, 33}};

    Vec2 place{45, 136};
    for (const auto& [name, ability] : kAbilityRows) {
        board.add(sprite(formatText("rs_txt_%s.png", name), {.anchor = anchor::kLeft}), place);
        Node& track = *board.add(sprite("rs_ability_bar_bg.png", {.anchor = anchor::kLeft}), place - Vec2{0, 20});
        // Both bars start at the same point. The preview is added first and so lies beneath, where
        // only the part beyond the current value shows.
        rows_.push_back({
            .ability = ability,
            .previewBar = track.add(bar("rs_abilitymax_bar_fg.png"), {2, 2}),
            .currentBar = track.add(bar("rs_ability_bar_fg.png"), {2, 2}),
            .value = track.add(labelIn(kSmallFont, "", valueLook), {125, 8}),
            .preview = track.add(labelIn(kSmallFont, "", previewLook), {157, 8}),
        });
        place.y -= 42;
    }
}

void KvCtrlMotorInfoBox::updateCurMotorInfo(const KvMotorModel& motor) {
    for (const Row& row : rows_) {
        const int value = motor.current().*row.ability;
        row.value->setText(std::to_string(value));
        slideTo(*row.currentBar, value);
    }
}

void KvCtrlMotorInfoBox::updateNextLevelInfo(const KvMotorModel& motor, const KvMotorUpgradeType& part) {
    const KvMotorUpgradeData* level = nextLevel(part);
    for (const Row& row : rows_) {
        const int gain = level ? level->gain.*row.ability : 0;
        row.preview->setText(gain != 0 ? formatText("+%d", gain) : "");
        if (level) {
            // A value of 300 with a gain of 15 slides to 335. Without a gain the preview ends
            // level with the current bar and stays hidden.
            slideTo(*row.previewBar, motor.current().*row.ability + (gain != 0 ? gain + kPreviewLead : 0));
        } else {
            // The slide is stopped first, or it would move the bar away from 0 again.
            row.previewBar->stopAllActions();
            row.previewBar->setPercent(0);
        }
    }
}

} // namespace cliffhop
