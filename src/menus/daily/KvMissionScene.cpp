/*
 * Fills the daily missions panel with a row for each entry of tables().dailyMissions, and a bar of
 * activeness that carries the award chests. The constructor builds the frame and the chests once;
 * showSignMissionPage() opens the panel and then brings rows and bar up to date. The button of a
 * row names its task to the delegate and hides the panel. A chest collects its award and leaves
 * the panel open, after which only the bar and the chests are refreshed.
 */
#include "menus/daily/KvMissionScene.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "menus/daily/DailyRules.h"

namespace cliffhop {
namespace {

// The threshold identifies a chest throughout: it is the tag in chests_ and the key by which the
// award is looked up.
struct Chest {
    int threshold;
    float x;
    std::string_view captionFrame;
};

// updateTipsInfo() looks for a chest for each of kActivenessThresholds, so a threshold added there
// needs an entry here.
constexpr Chest kChests[] = {
    {kActivenessThresholds[0], 85, "mission_activities_20.png"},
    {kActivenessThresholds[1], 210, "mission_activities_50.png"},
    {kActivenessThresholds[2], 335, "mission_activities_80.png"},
    {kActivenessThresholds[3], 450, "mission_activities_100.png"},
};

constexpr Color kOutOfReach{100, 100, 100};
constexpr Color kProgressColor{255, 0, 0};

// Puts a chest into one of three states: out of reach, waiting to be collected, or collected. At
// an activeness of 60, with only the first award collected, the chest for 25 rests, the one for 50
// pulses and can be pressed, and those for 75 and 100 are darkened.
void showAward(MenuItem& chest, const ThresholdAward& award, int activeness) {
    if (activeness < award.threshold) {
        chest.setColor(kOutOfReach);
        return;
    }
    const bool waiting = !isCollected(award);
    chest.setEnabled(waiting);
    chest.setSelected(waiting);
    // This runs at every refresh. Without the stop a second pulse would start beside the first,
    // and a collected chest would go on pulsing; the scale is reset because the stop may come in
    // the middle of a pulse.
    chest.stopAllActions();
    chest.setScale(1);
    if (waiting)
        chest.run(repeatForever(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1.0f))));
    else
        chest.setNormalFace(sprite("mission_btn_normal.png"));
}

} // namespace

KvMissionScene::KvMissionScene() : DailyListPanel("UIMissionScene.plist", "com_bg_01.png") {
    const auto [width, height] = panel().size();
    panel().add(sprite("mission_txt_title.png"), {width / 2, height - 45});
    panel().add(sprite("mission_nametext.png"), {180, height - 95});
    panel().add(sprite("mission_scheduleText.png"), {width / 2 + 25, height - 95});
    panel().add(sprite("mission_activetext.png"), {width - 230, height - 95});
    panel().add(sprite("mission_title_Tips.png", {.anchor = anchor::kRight}), {width - 40, 25});
    buildList({.origin = {width / 2 - 400, height / 2 - 172},
               .window = {0, 20, 800, 325},
               .firstRow = {400, 307},
               .rowPitch = 83,
               .rowFrame = "mission_item_bg.png"});
    buildAwardBar();

    Menu& menu = *panel().add(make<Menu>(), 20);
    menu.add(panelButton("mission_btn_close", [this] { btnClosePress(); }), {width - 35, height - 35});
    addPageButtons(menu, "mission", {width - 115, height - 95}, {width - 115, 115});
}

void KvMissionScene::buildAwardBar() {
    const float width = panel().width();
    panel().add(sprite("mission_title_Today's.png", {.anchor = anchor::kRight}), {width - 110, 85});
    activeness_ = panel().add(label("00", {.anchor = anchor::kLeft, .scale = 0.6f}), {width - 100, 85});
    pointsToGo_ =
        panel().add(label("00", {.anchor = anchor::kRight, .scale = 0.6f, .maxWidth = 245}), {width - 25, 60});

    Node& track = *panel().add(sprite("mission_title_box_bar_bg.png"), {width / 2 - 130, 85});
    activenessBar_ = track.add(bar("mission_title_box_bar_mask.png"));
    chests_ = track.add(make<Menu>(), 25);
    for (const Chest& chest : kChests) {
        // Keeping a reference to the chest is fine because kChests lasts as long as the program.
        const auto item = panelButton("mission_btn_get", [this, &chest] { btnGetBtnPress(chest.threshold); });
        item->setTag(chest.threshold);
        // showAward() does not touch this for a chest out of reach, so it has to start disabled.
        item->setEnabled(false);
        item->add(sprite(chest.captionFrame), {item->width() / 2, 0}, 1);
        chests_->add(item, {chest.x, 25});
    }
}

void KvMissionScene::showSignMissionPage() {
    open();
    updateMissionPage();
    updateTipsInfo();
    reportVisit("mission_page");
}

void KvMissionScene::reportDismissal() {
    if (delegate_)
        delegate_->showMissonDissmissed();
}

void KvMissionScene::updateMissionPage() {
    const auto& missions = tables().dailyMissions;
    rebuildRows(missions.size(), [&](Sprite& row, std::size_t index) { furnishRow(row, missions[index]); });
    flipToItemPage(currentPage());
}

void KvMissionScene::furnishRow(Node& row, const KvDailyMissionInfo& mission) {
    const float width = row.width();
    const float middle = row.height() / 2;
    // Only a negative value means unfinished here; 0 already earns the finish tag.
    if (mission.getIsFinished() < 0) {
        // The id of a mission doubles as its DailyTask, so the two numberings must agree. The
        // button captures the task by value and does not depend on the mission record.
        const auto task = static_cast<DailyTask>(mission.id);
        addRowButton(row, "mission_btn_qiangwang", {width - 80, middle}, [this, task] { btnGoMissionPress(task); });
    } else {
        row.add(sprite("misson_tag_finish.png"), {width - 100, middle}, 20);
    }
    row.add(label(tr(mission.name), {.anchor = anchor::kLeft, .scale = 0.7f, .maxWidth = 285}), {20, middle}, 3);
    row.add(label(formatText("+%d", mission.activeness), {.anchor = anchor::kLeft}), {width - 220, middle}, 3);
    addProgress(*row.add(sprite("mission_schedule_bg.png"), {width / 2 + 25, middle}), "mission_schedule_exp.png",
                mission.getCurSchedule(), mission.target, {.scale = 0.7f, .color = kProgressColor});
}

void KvMissionScene::updateTipsInfo() {
    const int activeness = states().getCurActived();
    const int toGo = activenessToNextAward(activeness);
    // Activeness serves directly as the percentage, since the last threshold is 100: at 75 the bar
    // is three quarters full.
    activenessBar_->setPercent(static_cast<float>(activeness));
    activeness_->setText(std::to_string(activeness));
    pointsToGo_->setText(tr("mission_act_txttp", toGo));
    // Past the last award toGo is 0 and there is nothing left to announce.
    pointsToGo_->setVisible(toGo > 0);
    // Both lookups are dereferenced at once, so each threshold must have a tagged chest and an
    // award in the tables.
    for (const int threshold : kActivenessThresholds)
        showAward(*chests_->childByTag<MenuItem>(threshold), *app().getDailyMissionAwByAc(threshold), activeness);
}

void KvMissionScene::btnGoMissionPress(DailyTask task) {
    playButtonSound();
    // The delegate learns the task before the panel hides, so it knows it by the time
    // showMissonDissmissed() arrives.
    if (delegate_)
        delegate_->goMissionDissmissed(task);
    hideSignMisson();
}

void KvMissionScene::btnGetBtnPress(int threshold) {
    playButtonSound();
    KvDailyMissionAward& award = *app().getDailyMissionAwByAc(threshold);
    // Must precede updateTipsInfo(), which then finds the award collected, stops the pulse and
    // disables the chest.
    collectAward(award);
    dialog().showPopUpInfoByCmd(award.award);
    updateTipsInfo();
}

} // namespace cliffhop
