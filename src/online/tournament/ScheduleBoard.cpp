/*
 * Lays a progress bar with six cups and captions along it, then dresses each cup by the state of
 * its tournament's award. A type number counted from 1 ties the parts together: it places the cup,
 * tags it, picks its pictures and is handed to the press callback. The constructor leaves every
 * cup disabled, so none can be pressed until updateTournamentAward finds its award due.
 */
#include "online/tournament/ScheduleBoard.h"

#include "core/app/GameApp.h"
#include "online/tournament/TournamentRules.h"

#include <array>

namespace cliffhop {
namespace {

struct CupFrames {
    std::string_view notWon;
    std::string_view due;
    std::string_view taken;
};

constexpr CupFrames kPlainCup{"tournament_btn_get.png", "tournament_btn_get_on.png", "tournament_btn_normal.png"};
constexpr CupFrames kMastersCup{"tournament_mas_get.png", "tournament_mas_get_on.png", "tournament_mas_normal.png"};
constexpr CupFrames kFinalsCup{"tournament_final_get.png", "tournament_final_get_on.png",
                               "tournament_final_normal.png"};

struct Milestone {
    std::string_view caption;
    CupFrames cup;
};

/// By tournament type, from 1.
constexpr std::array<Milestone, 6> kMilestones{{
    {"tournament_qualifiers.png", kPlainCup},
    {"tournament_eliminations.png", kPlainCup},
    {"tournament_divisionseries.png", kPlainCup},
    {"tournament_classic.png", kPlainCup},
    {"tournament_masters.png", kMastersCup},
    {"tournament_finals.png", kFinalsCup},
}};

// Types count from 1 and the array from 0, so type 6 reads element 5. The index is not checked:
// type must lie from 1 to 6.
const Milestone& milestoneOf(int type) {
    return kMilestones[static_cast<std::size_t>(type - 1)];
}

ActionPtr pulse(float first, float second) {
    return repeatForever(sequence(scaleTo(0.5f, first), scaleTo(0.5f, second)));
}

void showAward(MenuItem& cup, Award award) {
    const CupFrames& pictures = milestoneOf(cup.tag()).cup;
    const bool due = award == Award::Due;
    cup.setNormalFace(sprite(due ? pictures.due : award == Award::Taken ? pictures.taken : pictures.notWon));
    cup.setEnabled(due);
    cup.setSelected(due);
    // A cup can go from due to taken in the middle of a pulse. Stopping it may leave the scale at,
    // say, 1.06, so the size is put back to 1 before any new pulse starts.
    cup.stopAllActions();
    cup.setScale(1);
    if (due)
        cup.run(pulse(1.1f, 1));
}

} // namespace

ScheduleBoard::ScheduleBoard(const std::function<void(int)>& awardPressed) {
    Node& road = *add(sprite("tournament_bar_bg.png"));
    progress_ = road.add(bar("tournament_bar.png"));
    progress_->setPosition(road.size().center() - progress_->size().center());

    Menu& menu = *road.add(make<Menu>(), {progress_->x(), road.height() / 2});
    const float spacing = progress_->width() / kMilestones.size();
    for (int type = 1; type <= std::ssize(kMilestones); ++type) {
        const Milestone& milestone = milestoneOf(type);
        // Each cup stands at the end of its sixth of the bar: on a width of 600, type 1 is at 100
        // and type 6 at 600.
        const float x = spacing * static_cast<float>(type);
        // Holds its own copy of the callback, since the constructor's reference may be gone by the
        // time of a press.
        const auto pressed = [awardPressed, type] { awardPressed(type); };
        cups_.push_back(menu.add(button(milestone.cup.notWon, milestone.cup.due, pressed), {x, -11}));
        cups_.back()->setTag(type);
        cups_.back()->setEnabled(false);
        road.add(sprite(milestone.caption), menu.position() + Vec2{x, 35});
    }

    road.add(sprite("tournament_tips_bg.png", {.anchor = anchor::kLeft}), {675, 70})->run(pulse(1, 0.95f));
    road.add(label(tr("tm_txt_resetinfo"), {.scale = 0.68f, .color = {200, 196, 255}, .maxWidth = road.width()}),
             {road.width() / 2, -16});
}

void ScheduleBoard::updateTournamentAward() {
    for (MenuItem* cup : cups_) {
        // A type without a tournament record leaves its cup as it was.
        if (const KvTournamentInfo* tournament = app().getTournamentInfoByType(cup->tag()))
            showAward(*cup, awardOf(*tournament));
    }
}

} // namespace cliffhop
