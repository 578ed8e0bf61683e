/*
 * Builds the multiplayer lobby and runs what its two pages share: the top bar, the sliding between
 * pages, the player's name and rider, and the last steps into a race. Both ways of starting a game
 * first pass through btnCreateGameCallback or joinGameRoom, which put the game mode into the app,
 * and end in payBetAndStart, which reads it there. Two flags guard the way out: starting_ blocks a
 * second start once the bet is paid, and leaving_ makes late replies return early.
 */
#include "online/lobby/KvMultiGame.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/scenes/KvLoadingScene.h"
#include "menus/home/PlayerInfoBox.h"
#include "menus/store/OpenStore.h"
#include "menus/widgets/KvCtlMoneyBox.h"
#include "network/NamesAndCodes.h"
#include "network/RacingNetworkHelp.h"

namespace cliffhop {
namespace {

constexpr int kTextInputDepth = 101;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSecondsToStart = 0.2f;
constexpr float kLeft = -1;
constexpr float kRight = 1;

PlayerInfoBox::Skin playerSkin() {
    return {
        .backing = "mg_player_bg.png",
        .nameBox = "mg_name_box.png",
        .pencil = "mg_changename_tip.png",
        .portraitRing = "mg_btn_rider.png",
        .experienceTrack = "mg_expbar_bg.png",
        .experienceFill = "mg_expbar_fg.png",
        .level = labelIn("fontTmt14.fnt", ""),
    };
}

void slide(Node& layer, Vec2 place, bool shownThere, float seconds) {
    // A second tab press can come during a slide. Without this stop, the hide() at the end of the
    // old sequence could still blank a layer that is coming back.
    layer.stopAllActions();
    if (seconds <= 0) {
        layer.setPosition(place);
        layer.setVisible(shownThere);
        return;
    }
    // Shown before it moves in either direction, so a leaving layer is seen sliding out and is
    // hidden at the end.
    layer.setVisible(true);
    layer.run(sequence(moveTo(seconds, place), shownThere ? show() : hide()));
}

} // namespace

// The order matters: updateGameDiffs() touches the tier tabs, the slider and the labels that
// initCreateGameLayer() makes, and setCurPage() needs both pages to exist.
KvMultiGame::KvMultiGame() {
    buildTopBar();
    createPage_ = addPage("mg_tab_creategame", kLeft, [this] { btnCreatePageCallback(); });
    joinPage_ = addPage("mg_tab_joingame", kRight, [this] { btnJoinPageCallback(); });
    initCreateGameLayer(*createPage_.layer);
    initjointGameLayer(*joinPage_.layer);
    updateCurPlayerInfo();
    updateGameDiffs();

    nameInput_ = add(KvTextInputDlg::create(this), kTextInputDepth);
    nameInput_->acceptsCharacter = isNameCharacter;
    nameInput_->setDefaultText(states().getNetPlayerName());

    // Zero seconds puts the layers in place without a slide. As page_ is still empty, this first
    // call gets past the early return for either page.
    setCurPage(app().getMultiGameDefPage() == 1 ? Page::Join : Page::Create, 0);
    app().setAdView(false, this);

    every("update", 1.0f / 30, [this](float) { update(); });
    listen(TouchListener{.swallows = true});
}

void KvMultiGame::buildTopBar() {
    player_ = add(make<PlayerInfoBox>(
                      playerSkin(), [this] { btnChangeNameCallback(); }, [this] { btnSelectedRolePress(); }),
                  {-14, height()});
    coins_ = add(KvCtlMoneyBox::create(), {width() - 212, height() - 50});
}

KvMultiGame::PageParts KvMultiGame::addPage(std::string_view tab, float side, std::function<void()> tabPressed) {
    // A side of -1 or 1 puts the tabs 85 to either side of a point 20 left of the middle, and
    // parks the page one full width away on the same side as its tab.
    const Vec2 tabPlace{width() / 2 - 20 + side * 85, height() - 66};
    const Vec2 parked = panelPlace() + Vec2{side * width(), 0};
    return {
        .layer = add(make<Node>(), parked),
        .tab = topMenu_->add(button(tab, std::move(tabPressed)), tabPlace),
        .litTab = add(sprite(formatText("%s_on.png", tab)), tabPlace),
        .parked = parked,
    };
}

void KvMultiGame::onExit() {
    app().webClient().cancelAll();
}

void KvMultiGame::update() {
    // Switching to the join page just raises the flag, so the request goes out from a tick and not
    // from within setCurPage(), which the constructor calls too. The exchange lowers it first,
    // giving one request per switch.
    if (std::exchange(refreshPending_, false))
        requestRefreshGameList();
}

bool KvMultiGame::closeOverlay() {
    // Listed in the order of closing: one call closes the first visible panel and leaves the
    // others for further calls. The store and the selector may be null. False tells the caller
    // that nothing was open.
    const std::initializer_list<ModalPanel*> panels{app().getRunningStoreScene(), selector_.get(), nameInput_};
    for (ModalPanel* panel : panels) {
        if (panel && panel->isVisible()) {
            panel->btnClosePress();
            return true;
        }
    }
    return false;
}

void KvMultiGame::commonDlgDismissed() {
    // The lobby's dialog asks two kinds of question, told apart by the tag: whether to refill gas
    // for a join, and otherwise whether to open the store.
    if (dialog_->curDlgTag == Ask::GasShortage)
        onGasQuestionAnswered(dialog_->saidYesTo(Ask::GasShortage));
    else
        openStoreIfAgreed(*dialog_, coins_);
}

// The pages.

void KvMultiGame::setCurPage(Page page, float seconds) {
    // Pressing the tab of the open page changes nothing and does not reload the list. An empty
    // page_ equals neither page.
    if (std::exchange(page_, page) == page)
        return;
    const bool joining = page == Page::Join;
    const PageParts& coming = joining ? joinPage_ : createPage_;
    const PageParts& going = joining ? createPage_ : joinPage_;

    coming.tab->setVisible(false);
    coming.litTab->setVisible(true);
    going.tab->setVisible(true);
    going.litTab->setVisible(false);
    slide(*coming.layer, panelPlace(), true, seconds);
    slide(*going.layer, going.parked, false, seconds);
    // Going back to the create page before the next tick also drops a refresh that has not been
    // sent.
    refreshPending_ = joining;
}

void KvMultiGame::btnCreatePageCallback() {
    playButtonSound();
    setCurPage(Page::Create, kSlideSeconds);
}

void KvMultiGame::btnJoinPageCallback() {
    playButtonSound();
    setCurPage(Page::Join, kSlideSeconds);
}

// The player.

void KvMultiGame::updateCurPlayerInfo() {
    player_->update();
}

void KvMultiGame::btnChangeNameCallback() {
    playButtonSound();
    nameInput_->showInputDlg(tr("mg_alert_inputname"));
}

void KvMultiGame::txtInputDlgDismissed() {
    // Closing the box in another way than with OK keeps the old name.
    if (nameInput_->curDlgResult != KvTextInputDlg::kOk)
        return;
    states().setNetPlayerName(GameApp::checkPlayerName(nameInput_->getInputedText()));
    updateCurPlayerInfo();
}

void KvMultiGame::btnSelectedRolePress() {
    playButtonSound();
    // Each press makes a new selector. The scene owns it and selector_ merely watches it, which is
    // why closeOverlay() tests for null.
    selector_ = add(KvSimpleSelector::create(), KvSimpleSelector::kDepth);
    selector_->setDelegate(this);
    selector_->showRaceSelectorScene(SelectorPage::Riders, SelectorMode::Full);
}

void KvMultiGame::simpleSelectorDismissed() {
    coins_->updateCurMoney();
    updateCurPlayerInfo();
}

// What creating and joining share.

void KvMultiGame::requestCheckNetUserState(std::string_view loadingKey, void (KvMultiGame::*continueWith)()) {
    dialog_->showLoadingBox(tr(loadingKey));
    // The next step is passed as a member function, so creating and listing share this check. The
    // loading box stays up when the check succeeds; the later reply handlers close it.
    app().requestCheckNetUserState(whileAlive(this, [this, continueWith](bool registered) {
        if (leaving_)
            return;
        if (registered)
            (this->*continueWith)();
        else
            showFailure("mg_txt_network_error");
    }));
}

void KvMultiGame::payBetAndStart() {
    // The mode was set when the player pressed create or challenge, and decides here which daily
    // task is credited.
    const bool creating = app().getGameMode() == GameMode::MultiCreate;
    states().updateMissionState(ChallengeType::Activity, challenge::kPlayMultiplayer);
    states().updaDailyMissionState(creating ? DailyTask::CreateMultiplayer : DailyTask::JoinMultiplayer);
    // Takes the amount stored in the app, not bet_, because a joined game has its creator's bet.
    // Both paths must store it before they come here.
    states().deleteMoney(app().getNetCurBetMoney());
    states().FlushGameData();

    // Set before the short delay, so that a press on create or challenge during those 0.2 seconds
    // cannot start and pay for another game.
    starting_ = true;
    after("start", kSecondsToStart, [this] { gotoGameScene(); });
}

void KvMultiGame::gotoGameScene() {
    // Raised before the switch, so that replies and delayed calls which test it leave the dialogs
    // and the list alone from here on.
    leaving_ = true;
    KvLoadingScene::switchScene(Destination::Race);
}

} // namespace cliffhop
