/*
 * Draws the challenge panel from the tables and the saved state, and leaves every change of
 * progress to the functions of DailyRules. showMissionScene() opens the panel and then fills its
 * three parts: the award column, the list of challenges, and the count with its buttons. A press
 * first changes the progress and then redraws the parts that depend on it, because no part updates
 * itself. Ways out chosen on the panel go through leaveFor(), which stores the exit, flushes the
 * save and hides; reportDismissal() hands that exit to the delegate.
 */
#include "menus/daily/KvMissionRewardScene.h"

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/base/ItemCommand.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"

namespace cliffhop {
namespace {

/// Stands beside an award until the integral reaches it.
struct ThresholdBadge {
    int threshold;
    float y;
    std::string_view frame;
};

// At an integral of 10 the badges for 5 and 8 are gone and those for 15 and 25 remain. The award
// rows take their thresholds from tables().integralAwards instead, so a change there needs the
// same change here.
constexpr ThresholdBadge kBadges[] = {
    {5, 285, "chl_integral_five.png"},
    {8, 200, "chl_integral_eight.png"},
    {15, 115, "chl_integral_fifteen.png"},
    {25, 35, "chl_integral_twenfive.png"},
};

// Marks what cannot be pressed now: a blocked row as a whole, or only the accept button once the
// day's challenges are used up.
constexpr int kFaded = 99;
constexpr Color kChallengesLeftColor{117, 211, 28};

void addDetails(Node& row, const KvCurMissionInfo& challenge, const KvMissionInfoData& mission) {
    const auto [width, height] = row.size();
    row.add(sprite(formatText("chl_spt_%d.png", mission.type)), {35, height / 2 - 10});
    const Node& name =
        *row.add(sprite(formatText("chl_icname_%d.png", mission.type), {.anchor = anchor::kLeft}), {85, 70});
    // The name is anchored at its left, so its position plus its width is its right edge. The
    // integral follows 10 further on, however long the name is.
    row.add(label(tr("add_integral", mission.integral), {.anchor = anchor::kLeft, .scale = 0.6f}),
            name.position() + Vec2{name.width() + 10, 0});

    // A collected challenge shows a full bar whatever its schedule holds: with a target of 3 it
    // stands at 3 of 3.
    const int done = challenge.getCurState() == ChallengeState::Collected ? mission.target : challenge.getCurSchedule();
    addProgress(*row.add(sprite("chl_itemschedule_bg.png"), {width / 2 - 40, height / 2 - 10}),
                "chl_itemschedule_exp.png", done, mission.target, {.scale = 0.6f});
    // It starts at 85 and may take width - 95, which keeps 10 free at the right edge.
    row.add(label(describeChallenge(mission), {.anchor = anchor::kLeft, .scale = 0.6f, .maxWidth = width - 95}),
            {85, 10});
}

/// How far above the lower edge of its icon an item's count stands.
float countHeight(int itemCode) {
    switch (itemCode) {
    case item_code::kCoins: return -4;
    case item_code::kJewels: return -8;
    default: return 3;
    }
}

} // namespace

KvMissionRewardScene::KvMissionRewardScene() : DailyPanel("UIChallengeScene.plist", "com_bg_01.png") {
    Node& board = panel();
    const auto [width, height] = board.size();
    // This node and awards_ are emptied at every update, so anything that is to stay must be added
    // to the board instead.
    list_ = board.add(sprite("chl_list_bg.png"), {535, height / 2 - 20});
    awards_ = board.add(sprite("chl_integral_bg.png"), {155, height / 2 - 50});
    board.add(sprite("chl_title_tip.png"), {width / 2, height - 30});
    board.add(sprite("chl_challenges_tip.png", {.anchor = anchor::kRight}), {527, 451});
    challengesLeft_ =
        board.add(label("", {.anchor = anchor::kLeft, .scale = 0.7f, .color = kChallengesLeftColor}), {532, 451}, 2);
    refreshTip_ = board.add(sprite("chl_refresh_tip.png", {.anchor = anchor::kLeft}), {width / 2 - 70, 66});
    board.add(sprite("chs_title_tips.png", {.anchor = anchor::kRight}), {width - 30, 25});

    Menu& menu = *board.add(make<Menu>(), 20);
    refresh_ = menu.add(panelButton("chl_btn_refresh", [this] { btnRereshPress(); }), {width - 85, 70});
    giveUp_ = menu.add(panelButton("chl_btn_giveup", [this] { btnGiveUpPress(); }), refresh_->position());
    menu.add(panelButton("chl_btn_close", [this] { btnClosePress(); }), {width - 35, height - 30});
}

void KvMissionRewardScene::showMissionScene() {
    open();
    updateAwardLayer();
    updateMissionPage();
    updateChallegeInfo();
    reportVisit("challenge_page");
}

void KvMissionRewardScene::btnClosePress() {
    playButtonSound();
    // exit_ is not reset on opening, so None has to be passed to replace what an earlier visit
    // left there.
    leaveFor(ChallengeExit::None);
}

// Once the panel is no longer open, a further press neither changes the exit nor saves again.
void KvMissionRewardScene::leaveFor(ChallengeExit code) {
    if (!isOpen())
        return;
    // Must be set before the panel hides, because reportDismissal() reads it.
    exit_ = code;
    states().FlushGameData();
    hideSignMissonScene();
}

void KvMissionRewardScene::reportDismissal() {
    if (delegate_)
        delegate_->challengeDismissed(exit_);
}

// Completes the question that btnRereshPress() raises when the jewels do not suffice.
void KvMissionRewardScene::commonDlgDismissed() {
    openStoreIfAgreed(dialog(), this);
}

void KvMissionRewardScene::updateChallegeInfo() {
    const int left = states().getCurChalegeCount();
    challengesLeft_->setText(formatText("%d / %d", left, config().challengeMax));
    // The two share a place. Neither shows while a finished challenge waits to be collected.
    giveUp_->setVisible(judgeIsAcceptMission());
    // With none of the day's challenges left this button is hidden even when nothing is active.
    refresh_->setVisible(left > 0 && !states().getActiveMission());
    refreshTip_->setFrame(isRefreshFree() ? "chl_refresh_tip_1.png" : "chl_refresh_tip.png");
}

void KvMissionRewardScene::updateMissionPage() {
    list_->removeAllChildren();
    // Three rows stand at 284, 174 and 64.
    Vec2 place{245, 284};
    // Bound by reference because the row's buttons keep it until they are pressed; a copy would be
    // gone by then.
    for (KvCurMissionInfo& challenge : tables().currentChallenges) {
        Node& row = *list_->add(sprite("chl_list_tag.png"), place);
        // A code without mission data leaves its row bare, and the rows below keep their places.
        if (const KvMissionInfoData* mission = app().getMissionInfoByCode(challenge.code)) {
            addRowAction(row, challenge, *mission);
            addDetails(row, challenge, *mission);
        }
        place.y -= 110;
    }
}

// Gives the row the one action its state allows. The buttons capture the challenge or the mission
// by reference, so both must outlive the row.
void KvMissionRewardScene::addRowAction(Node& row, KvCurMissionInfo& challenge, const KvMissionInfoData& mission) {
    const Vec2 place{row.width() - 55, row.height() / 2};
    switch (challenge.getCurState()) {
    case ChallengeState::Blocked:
        // Disabled, so it needs no handler.
        addRowButton(row, "chl_btn_accept", place, {}).setEnabled(false);
        row.setOpacity(kFaded);
        break;
    case ChallengeState::Offered: {
        MenuItem& accept =
            addRowButton(row, "chl_btn_accept", place, [this, &challenge] { btnAcceptMissionPress(challenge); });
        // The button stays in view, faded and disabled, when the challenge is on offer but the
        // day's count is spent.
        if (states().getCurChalegeCount() < 1) {
            accept.setEnabled(false);
            accept.setOpacity(kFaded);
        }
        break;
    }
    case ChallengeState::Accepted:
        addRowButton(row, "chl_btn_go", place, [this, &mission] { btnGoMissionPress(mission); });
        break;
    case ChallengeState::Reached:
        addRowButton(row, "chl_btn_get", place, [this, &challenge] { btnGetMissionReward(challenge); });
        break;
    case ChallengeState::Collected: row.add(sprite("chl_tag_finish.png"), place - Vec2{10, 0}, 100); break;
    }
}

// Redraws the whole column, since the badges, the bar and the award rows all depend on the
// integral.
void KvMissionRewardScene::updateAwardLayer() {
    awards_->removeAllChildren();
    awards_->add(sprite("chl_integral_tip.png"), {150, 389});
    for (const ThresholdBadge& badge : kBadges) {
        if (states().getCurIntegral() < badge.threshold)
            awards_->add(sprite(badge.frame, {.anchor = anchor::kRight}), {76, badge.y});
    }
    updatePercentage();

    // Rows fall at 289, 203, 117 and 31, close to the heights in kBadges. A badge therefore stands
    // beside its own award only if the table lists the awards by rising threshold.
    float y = 289;
    for (KvMissionAward& award : tables().integralAwards) {
        addAwardRow(award, y);
        y -= 86;
    }
}

void KvMissionRewardScene::updatePercentage() {
    const int integral = states().getCurIntegral();
    const int most = config().integralMax;
    // Stands 30 above the upper edge of awards_ but is still its child, so the next update removes
    // it with the rest.
    Node& track = *awards_->add(sprite("chl_schedule_bg.png"), {awards_->width() / 2, awards_->height() + 30});
    // The cast comes before the division, which in integers would give 0 until the bar is full. An
    // integral of 10 with a maximum of 25 gives 40 percent. The maximum must be above zero.
    const auto fill =
        bar("chl_schedule_progress.png", 100.0f * static_cast<float>(integral) / static_cast<float>(most));
    fill->setAnchor(anchor::kLeft);
    track.add(fill, {2, track.height() / 2});
    track.add(label(formatText("%d / %d", integral, most), {.scale = 0.6f}), track.size().center() - Vec2{0, 2});
}

void KvMissionRewardScene::addAwardRow(KvMissionAward& award, float y) {
    Vec2 place{108, y};
    for (const ItemAmount& item : parseItemCommand(award.award)) {
        if (const auto icon = itemIcon(item.code)) {
            icon->add(label(std::to_string(item.count), {.anchor = anchor::kBottom, .scale = 0.6f}),
                      {icon->width() / 2, countHeight(item.code)}, 3);
            awards_->add(icon, place);
        }
        // Moves on even when the item has no icon, so later items keep their columns: 108, 196,
        // 284.
        place.x += 88;
    }

    // Below the threshold the left edge of the row is left to the badge from updateAwardLayer().
    if (states().getCurIntegral() < award.threshold)
        return;
    if (isCollected(award))
        awards_->add(sprite("chl_tag_finish.png"), {55, y}, 100);
    else
        addRowButton(*awards_, "chl_btn_get_inge", {35, y}, [this, &award] { btnGetAwardPress(award); });
}

void KvMissionRewardScene::btnRereshPress() {
    playButtonSound();
    // A refusal changes nothing, so the list can stay as it is. After a draw it must be rebuilt,
    // as its buttons refer to the old challenges.
    if (!refreshChallenges())
        return askToOpenStore(dialog(), Currency::Jewels);
    updateMissionPage();
    updateChallegeInfo();
}

void KvMissionRewardScene::btnAcceptMissionPress(KvCurMissionInfo& challenge) {
    playButtonSound();
    acceptChallenge(challenge);
    // Accepting one challenge blocks the others, so all rows are redrawn and not just this one.
    updateMissionPage();
    updateChallegeInfo();
}

void KvMissionRewardScene::btnGiveUpPress() {
    playButtonSound();
    giveUpChallenge();
    updateMissionPage();
    updateChallegeInfo();
}

void KvMissionRewardScene::btnGoMissionPress(const KvMissionInfoData& mission) {
    playButtonSound();
    leaveFor(placeOfChallenge(mission));
}

void KvMissionRewardScene::btnGetMissionReward(KvCurMissionInfo& challenge) {
    playButtonSound();
    // Collecting the last challenge of a draw replaces them all, so `challenge` must not be used
    // after this call. The old buttons then refer to challenges that are gone, until
    // updateMissionPage() below removes them.
    dialog().showPopupInfoStr(tr("get_mission_points", collectChallenge(challenge)));
    updateAwardLayer();
    updateChallegeInfo();
    updateMissionPage();
}

void KvMissionRewardScene::btnGetAwardPress(KvMissionAward& award) {
    playButtonSound();
    // Comes before the redraw, which then finds the award collected and puts the finish tag in
    // place of the button.
    collectAward(award);
    dialog().showPopUpInfoByCmd(award.award);
    updateAwardLayer();
}

} // namespace cliffhop
