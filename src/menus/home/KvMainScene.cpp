/*
 * Builds the main menu with its pages and overlays, then runs it from two timers, a touch listener
 * and the back key. The constructor only builds; pop-ups, music and the page to open wait for
 * onEnter(). The frame timer drifts the two carousels and measures how long a press lasts, while
 * the one-second timer brings up news that has come in meanwhile. Requests from other scenes
 * arrive as flags in the app or the configuration, and each is cleared once it has been acted on.
 */
#include "menus/home/KvMainScene.h"

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "menus/guide/KvNewGuideScene.h"
#include "menus/home/Carousel.h"
#include "menus/home/HomeRules.h"
#include "menus/home/OnlineDoors.h"
#include "menus/home/ResultMessageBox.h"
#include "menus/widgets/KvCtlGasBox.h"
#include "network/NamesAndCodes.h"

namespace cliffhop {
namespace {

constexpr float kAdChanceAfterRace = 30;
constexpr int kRacesBeforeGiftBag = 4;

void loadSheets() {
    frames().clear();
    for (const auto* sheet : {"UIHomeScene.plist", "UIStageSelector.plist", "UICommon.plist", "UIRoleInfoImgs.plist"})
        frames().addSheet(sheet);
    frames().addSheet(languageSheet("UILanguageHome"));
}

} // namespace

KvMainScene::KvMainScene() {
    // Must come first: it empties the frame store before adding this screen's sheets, so anything
    // built earlier would lose its frames.
    loadSheets();
    add(picture("ms_bg.png"), size().center(), Order::Background);
    modePage_ = add(make<Node>(), size().center(), Order::ModePage);
    mapPage_ = add(make<Node>(), Order::OtherPages);
    multiPage_ = add(make<Node>(), Order::OtherPages);
    bottomBar_ = add(make<Node>(), Order::BottomBar);

    buildTopBar();
    initMainPageItems();
    updateMapGroups();
    updateMultiPlayerPage();
    buildBottomBar();
    buildOverlays();

    // Started after all the building, because update() uses both carousels and onSecondEvent() the
    // message box and the dialog without a check for null.
    every("update", static_cast<float>(kFrameInterval), [this](float seconds) { update(seconds); });
    every("second", 1, [this](float) { onSecondEvent(); });
    listen(TouchListener{
        .began =
            [this](const Touch&) {
                touching_ = true;
                pressSeconds_ = 0;
                return true;
            },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
    });
    // The listener is kept because menuCloseCallback() hands it to the quit layer.
    keys_ = listen(KeyListener{.released = [this](Key key) {
        if (key == Key::Back)
            backKeyPressed();
    }});
}

void KvMainScene::buildOverlays() {
    stageSelector_ = add(KvStageSelector::create(this), Order::Selector);
    settings_ = add(KvSettings::create(this), Order::Settings);
    messageBox_ = add(make<ResultMessageBox>(menuGameMessageCallback), {width() - 5, 5}, Order::MessageBox);
    nameInput_ = add(KvTextInputDlg::create(this), Order::TextInput);
    nameInput_->acceptsCharacter = isNameCharacter;
    nameInput_->setDefaultText(states().getNetPlayerName());
    dialog_ = add(KvCommonDlgs::create(this), Order::Dialog);
}

// Here and not while it is built, behind the loading screen: some of what opens attaches to the running scene.
void KvMainScene::onEnter() {
    showEntryPopups();
    sound().playSoundBackground(Music::Menu);
    showDefaultPage();
    updateCurPlayerInfo();
    updateNewTipStatus();
    app().setAdView(false);

    if (app().getIsShowTmWarning()) {
        dialog_->showAlertInfo(tr("tm_alert_txt"));
        app().setIsShowTmWarning(false);
    }
    // The answer is not waited for; onSecondEvent() looks every second for settled games to
    // announce.
    app().requestQueryGameResult();
}

void KvMainScene::showEntryPopups() {
    // Teaching holds back every pop-up below. Even if showTeachGuide() finds nothing left to teach
    // and ends it, they wait for the next time the scene is entered.
    if (states().getIsShowTeach()) {
        guide_ = add(KvNewGuideScene::create(GuideScreen::MainMenu), Depth::Guide);
        return guide_->showTeachGuide();
    }

    showActiveGift();
    if (app().check7DaysGift())
        show7DaysGift();
    if (app().checkSignTime() && config().getIsShowSign())
        showSignMissionScene();
    // The count has to pass 4, so the gift bag opens at 5 and the counting begins again from 0.
    if (config().getgiftCountConf() > kRacesBeforeGiftBag) {
        config().setgiftCountConf(0);
        showGiftScene();
    }
}

void KvMainScene::showDefaultPage() {
    switch (app().getMainDefaultPage()) {
    case MainPage::Maps: modePageToMapPage(); break;
    case MainPage::Multiplayer: modePageToMultiPage(); break;
    case MainPage::GasQuestion: gas_->btnAddCallback(); break;
    default: return;
    }
    // The wish holds for one visit; without this, each later entry would open the same page again.
    app().setMainDefaultPage(MainPage::Home);
}

void KvMainScene::update(float seconds) {
    if (touching_)
        pressSeconds_ += seconds;
    riders_->updateListPositions(seconds);
    motors_->updateListPositions(seconds);
}

void KvMainScene::onSecondEvent() {
    // News waits while the box is still showing earlier news, so that one message does not replace
    // another.
    if (!messageBox_->isVisible() && !app().settledGames().empty())
        showMultiGameResultAlert();

    if (app().getIsGameSceneBackToMain()) {
        if (GameApp::getRandomBool(kAdChanceAfterRace))
            app().showInterAD();
        // Cleared whether or not the advertisement was shown, so there is one draw for each return
        // from a race and not one each second.
        app().setIsGameSceneBackToMain(false);
    }

    if (!app().getRunningStoreScene())
        app().checkDailyCardTime(dialog_);
}

void KvMainScene::showMultiGameResultAlert() {
    messageBox_->announce(settledGamesText(app().settledGames()));
    // The text must be made before this. The whole list goes, including games beyond the three
    // that the text names: of five settled games, two are covered only by the dots.
    app().settledGames().clear();
    updateCounters();
}

void KvMainScene::backKeyPressed() {
    // A visible guide takes the key and does nothing with it. Otherwise one press closes one
    // thing, tried from the front to the back: dialog, store, gas question, panels, stage
    // selector, page, and at last the game. The guide is tested for null first, since it removes
    // itself when teaching ends.
    if (guide_ && guide_->isVisible())
        return;
    if (dialog_->isVisible())
        dialog_->hideDlg();
    else if (ModalPanel* store = app().getRunningStoreScene())
        store->btnClosePress();
    else if (gas_->dialog().isVisible())
        gas_->dialog().hideDlg();
    else if (ModalPanel* panel = topmostPanel())
        panel->btnClosePress();
    else if (stageSelector_->isVisible())
        stageSelector_->hideStageSelectorScene();
    else if (mapPage_->isVisible())
        menuMapBackBtnCallback();
    else if (multiPage_->isVisible())
        menuMultiBackBtnCallback();
    else
        menuCloseCallback();
}

ModalPanel* KvMainScene::topmostPanel() const {
    // The order decides which panel closes first when several are visible. Panels that are not
    // open may be null here, whereas the settings and the name input exist from the start and are
    // merely hidden, hence both tests below.
    const std::initializer_list<ModalPanel*> panels{
        bag_.get(), signIn_.get(), missions_.get(), challenges_.get(), app().getCurGiftBag(), settings_, nameInput_,
    };
    for (ModalPanel* panel : panels) {
        if (panel && panel->isVisible())
            return panel;
    }
    return nullptr;
}

void KvMainScene::menuCloseCallback() {
    // Saves before the question is put, so progress is kept whatever the player answers.
    states().FlushGameData();
    app().showQuitRecommendLayer(*this, Depth::QuitDialog, keys_);
}

} // namespace cliffhop
