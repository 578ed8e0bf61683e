/*
 * Builds the backdrop, bar, close button and dialog box that the derived screens share, and
 * handles their downloads and their way out. The back key and the close button meet in
 * btnBackToMenuCallback, which does nothing once starting_ or leaving_ is set, so the main menu is
 * asked for only once. Derived screens hook in through closeOverlay and the two flags.
 */
#include "online/lobby/OnlineScreen.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/scenes/KvLoadingScene.h"
#include "engine/files/Files.h"
#include "network/RacingNetworkHelp.h"
#include "race/replay/KvGameReplay.h"

namespace cliffhop {
namespace {

constexpr const char* kSheet = "UIMultiGame.plist";

} // namespace

Vec2 OnlineScreen::panelPlace() {
    return {windowSize().width / 2, 278};
}

OnlineScreen::OnlineScreen() {
    for (const char* sheet : {"UICommon.plist", "UIRoleInfoImgs.plist", kSheet})
        frames().addSheet(sheet);
    frames().addSheet(languageSheet("UILanguageHome"));

    add(picture("rs_bg.png"), size().center(), Order::Background);
    topBar_ = add(sprite("mg_top_bg.png", {.anchor = anchor::kTop}), {width() / 2, height()}, Order::TopBar);
    topMenu_ = add(make<Menu>(), Order::TopMenu);
    topMenu_->add(button("dialog_btn_close", [this] { btnBackToMenuCallback(); }), {width() - 60, height() - 50});
    dialog_ = add(KvCommonDlgs::create(this), Order::Dialog);

    listen(KeyListener{.released = [this](Key key) {
        if (key == Key::Back)
            backKeyPressed();
    }});
}

void OnlineScreen::downloadRecord(const std::string& fileId, std::string_view fileName,
                                  std::function<void(bool)> done) {
    // Success takes two things: the service reports Ok, and a temporary replay object can load the
    // file. The path is stored in the closure because the view of the name may be gone when the
    // reply comes.
    const auto downloaded = [path = files().writablePath(fileName), done = std::move(done)](ServiceResult code) {
        done(code == ServiceResult::Ok && KvGameReplay().loadGameReplayFromFile(path));
    };
    app().webClient().DownloadFile(fileId, std::string(fileName), whileAlive(this, downloaded));
}

void OnlineScreen::showFailure(std::string_view textKey) {
    dialog_->hideDlg();
    dialog_->showAlertInfo(tr(textKey));
}

void OnlineScreen::backKeyPressed() {
    // Back is swallowed while the loading box shows. Otherwise one press closes one thing: the
    // dialog, else an overlay, else the screen.
    if (dialog_->getIsLoadingBoxShowing())
        return;
    if (dialog_->isVisible())
        dialog_->hideDlg();
    else if (!closeOverlay())
        btnBackToMenuCallback();
}

void OnlineScreen::btnBackToMenuCallback() {
    if (starting_ || leaving_)
        return;
    playButtonSound();
    prepareLeaveScene();
    KvLoadingScene::switchScene(Destination::MainMenu);
}

void OnlineScreen::prepareLeaveScene() {
    leaving_ = true;
    frames().removeSheet(kSheet);
}

} // namespace cliffhop
