/*
 * Shows the state of the tournament and leads either into the next match or to a box offering a
 * new start. checkTournamentStat makes that choice shortly after the screen is shown and again
 * each time the box is closed. Winning and losing share the box and its button, so the button's
 * handler asks the saved state again which case it is. Every way back to the main menu passes
 * through hideScene, which works once and stops the match's requests and timers first.
 */
#include "online/tournament/KvTournamentScene.h"

#include "core/app/GameApp.h"
#include "core/dialogs/ModalPanel.h"
#include "core/save/GameStates.h"
#include "core/scenes/KvLoadingScene.h"
#include "core/tables/GameTables.h"
#include "menus/widgets/KvCtlGemsBox.h"
#include "menus/widgets/KvCtlMoneyBox.h"
#include "network/RacingNetworkHelp.h"
#include "online/tournament/ScheduleBoard.h"
#include "online/tournament/TournamentRules.h"
#include "race/scene/RaceRules.h"

namespace cliffhop {
namespace {

constexpr Color kPriceColor{255, 255, 211};

// Has to run before the first sprite is made, because it empties the frame cache and the sprites
// are then made by frame name.
void loadSheets() {
    frames().clear();
    for (const auto* sheet : {"UICommon.plist", "UIRoleInfoImgs.plist", "UITournamentScene.plist"})
        frames().addSheet(sheet);
    frames().addSheet(languageSheet("UILanguageHome"));
}

/// The price on the info box, and above the box what the player has to pay it with.
void addRejoinPrice(Node& box) {
    const Vec2 middle = box.size().center();
    box.add(KvCtlMoneyBox::create(), {middle.x - 120, box.height() + 30});
    box.add(KvCtlGemsBox::create(), {middle.x + 120, box.height() + 30});

    const auto [currency, amount] = rejoinPrice();
    box.add(currencyIcon(currency, {.color = kPriceColor}), middle + Vec2{-36, -45});
    box.add(label(std::to_string(amount), {.anchor = anchor::kLeft, .color = kPriceColor}), middle + Vec2{-8, -45});
}

} // namespace

Ref<Scene> KvTournamentScene::createScene() {
    const auto lobby = create();
    lobby->showTournamentScene();
    return sceneWith(lobby);
}

KvTournamentScene::KvTournamentScene() {
    loadSheets();
    add(picture("rs_bg.png"), size().center(), Order::Background);
    buildHeading();
    buildStartPanel();
    board_ =
        add(make<ScheduleBoard>([this](int type) { btnGetBtnPress(type); }), {width() / 2 - 110, 85}, Order::Furniture);
    dialog_ = add(KvCommonDlgs::create(this), Order::Dialog);
    // Comes after the heading and the board are built, since it writes to the title, the match
    // number and the board.
    updatePageInfo();

    every("update", 1.0f / 30, [this](float seconds) { update(seconds); });
    listen(TouchListener{.began = [](const Touch&) { return true; }});
    listen(KeyListener{.released = [this](Key key) {
        if (key == Key::Back)
            backKeyPressed();
    }});
}

void KvTournamentScene::buildHeading() {
    const Vec2 top{width() / 2, height()};
    add(sprite("tournament_bunting.png", {.anchor = anchor::kTop}), top, Order::Background);
    title_ = add(sprite("tournament_title_1.png", {.scale = 0.8f}), top + Vec2{-215, -52}, Order::Furniture);

    const Vec2 labelEnd = top + Vec2{160, -66};
    add(sprite("tournament_lb_match.png", {.anchor = anchor::kRight, .scale = 0.7f}), labelEnd, Order::Furniture);
    matchNumber_ = add(figures(kNum56, "0", {.scale = 0.7f}), labelEnd + Vec2{20, 0}, Order::Furniture);

    add(make<Menu>(), Order::Furniture)
        ->add(button("tournament_btn_close", [this] { btnClosePressed(); }), {width() - 50, height() - 48});
}

void KvTournamentScene::buildStartPanel() {
    Node& panel = *add(sprite("tournament_readybtn_bg.png"), {width() / 2 + 358, height() / 2 + 36}, Order::Furniture);
    const float middle = panel.width() / 2;

    readyButton_ =
        panel.add(make<Menu>())->add(button("tournament_btn_ready", [this] { btnReadyPress(); }), {middle, 58});
    // The button stays off until the player's own entry is shown. Its handler marks the first
    // entry of grid_, which is empty until the opponents have been laid out.
    readyButton_->setEnabled(false);
    readyButton_->setOpacity(128);

    timer_ = panel.add(sprite("tournament_timer.png"), {middle, 231});
    countdown_ = panel.add(sprite("tournament_countdown.png"), {middle, 218});
    countdown_->setFrame("tournament_countdown_5.png");
    timer_->setVisible(false);
    countdown_->setVisible(false);
}

void KvTournamentScene::showTournamentScene() {
    app().setAdView(false);
    sound().playSoundBackground(Music::Tournament);
    // A named timer, so leaving within this tenth of a second stops it with the others and no
    // match is begun.
    after("check", 0.1f, [this] { checkTournamentStat(); });
}

void KvTournamentScene::onExit() {
    app().webClient().cancelAll();
}

void KvTournamentScene::updatePageInfo() {
    // Done before the current tournament is read, so that the page shows the repaired schedule.
    repairSchedule();
    if (const KvTournamentInfo* tournament = currentTournament()) {
        // A type without a title picture leaves the title as it was.
        if (const std::string title = formatText("tournament_title_%d.png", tournament->type); frames().contains(title))
            title_->setFrame(title);
        // The schedule counts from 0 and the player from 1: schedule 0 is shown as match 1.
        matchNumber_->setText(std::to_string(tournament->getCurSchedule() + 1));
        board_->setProgress(schedulePercent(states().getCurTournamentIndex(), tournament->getCurSchedule()));
    }
    board_->updateTournamentAward();
}

// Between matches.

void KvTournamentScene::checkTournamentStat() {
    const TournamentState state = states().getCurTournamentState();
    if (state == TournamentState::Running)
        startCreateGameRoom();
    else
        showInfoBox(state == TournamentState::Won);
}

void KvTournamentScene::showInfoBox(bool wonAll) {
    infoBox_ = add(picture("com_bg_02.png"), size().center() - Vec2{80, 0}, Order::InfoBox);
    const Vec2 middle = infoBox_->size().center();
    infoBox_->add(
        paragraph(tr(wonAll ? "tm_txt_tmwin" : "tm_txt_tmfailed"), {460, 120}, HAlign::Center, VAlign::Center),
        middle + Vec2{0, wonAll ? -10.0f : 60.0f});
    infoBox_->add(make<Menu>(), middle)->add(button("tournament_btn_join", [this] { btnRejoinPress(); }), {0, -120});

    if (wonAll)
        infoBox_->add(sprite("tournament_champion.png"), middle + Vec2{0, 130});
    else
        addRejoinPrice(*infoBox_);
}

void KvTournamentScene::hideInfoBox() {
    // The box must be open, as the pointer is used unchecked. The member is cleared in the same
    // step, so it never points to a removed node. The check that follows starts a match if the
    // tournament is running again.
    std::exchange(infoBox_, nullptr)->removeFromParent();
    checkTournamentStat();
}

void KvTournamentScene::btnRejoinPress() {
    playButtonSound();
    if (states().getCurTournamentState() == TournamentState::Won) {
        // Awards are handed out before the statistics are reset, and both are done before the
        // flush.
        getAllRewards();
        app().resetTournamentStats();
        states().FlushGameData();
    } else if (!rejoinTournament()) {
        // The return leaves the box open, so the player can try again after a visit to the store.
        return askToOpenStore(*dialog_, rejoinPrice().currency, Tag::OpenStore);
    }
    hideInfoBox();
    updatePageInfo();
}

void KvTournamentScene::btnGetBtnPress(int tournamentType) {
    playButtonSound();
    if (KvTournamentInfo* tournament = app().getTournamentInfoByType(tournamentType))
        grantAward(*tournament);
    board_->updateTournamentAward();
}

void KvTournamentScene::grantAward(KvTournamentInfo& tournament) {
    // The pop-up appears only if takeAward reports that something was taken, so getAllRewards can
    // simply go through the whole table.
    if (takeAward(tournament))
        dialog_->showPopUpInfoByCmd(tournament.rewards);
}

void KvTournamentScene::getAllRewards() {
    for (KvTournamentInfo& tournament : tables().tournaments)
        grantAward(tournament);
}

// Leaving.

void KvTournamentScene::alertAndClose(std::string_view textKey) {
    dialog_->showAlertInfo(tr(textKey));
    // The tag makes commonDlgDismissed leave the lobby once the player closes this alert.
    dialog_->curDlgTag = Tag::CloseLobby;
}

void KvTournamentScene::commonDlgDismissed() {
    if (dialog_->curDlgTag == Tag::CloseLobby)
        btnClosePressed();
    else
        openStoreIfAgreed(*dialog_, nullptr, Tag::OpenStore);
}

void KvTournamentScene::backKeyPressed() {
    // While the loading box shows, the key does nothing. After that the order is dialog, store,
    // lobby, and one press closes only the first of them that is open.
    if (dialog_->getIsLoadingBoxShowing())
        return;
    if (dialog_->isVisible() || dialog_->isOpen())
        dialog_->hideDlg();
    else if (ModalPanel* store = app().getRunningStoreScene())
        store->btnClosePress();
    else
        btnClosePressed();
}

void KvTournamentScene::btnClosePressed() {
    playButtonSound();
    hideScene();
}

void KvTournamentScene::hideScene() {
    // The close button, the back key, a closed alert and the end of the countdown can all come
    // here, and only the first gets past this line. gotoGameScene sets the same flag, so nothing
    // can send the player to the menu once the race has been chosen.
    if (std::exchange(leaving_, true))
        return;
    stopMatch();
    app().setRsBackPage(GarageExit::MainMenu);
    KvLoadingScene::switchScene(Destination::MainMenu);
}

// At once, and not only on leaving the stage: by then the loading screen has dropped the sheets that a reply would use.
void KvTournamentScene::stopMatch() {
    app().webClient().cancelAll();
    // The countdown's next step hangs on the end of these actions, so stopping them ends the
    // count. The timers stopped next include the one that drives update.
    countdown_->stopAllActions();
    stopAllTimers();
}

} // namespace cliffhop
