/*
 * Builds the settings panel and answers its buttons. The constructor lays out everything once, and
 * each opening then brings the switches and language boxes in line with the saved state. Choosing
 * a language stores it and loads the main menu again, while the close and rating buttons end in
 * hideSettingScene, which tells the delegate when the closing is done.
 */
#include "menus/home/KvSettings.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/scenes/KvLoadingScene.h"
#include "menus/widgets/SettingSwitches.h"

namespace cliffhop {
namespace {

constexpr float kLanguageRow = 190;

// Any saved language other than Chinese or Japanese counts as English, so one of the three boxes
// is always the chosen one.
Language shownLanguage() {
    const Language saved = states().getCurLanguage();
    return saved == Language::Chinese || saved == Language::Japanese ? saved : Language::English;
}

void reloadGameScene() {
    KvLoadingScene::switchScene(Destination::MainMenu);
}

} // namespace

KvSettings::KvSettings(KvSettingsDelegate* delegate) : delegate_(delegate) {
    Node& box = *setPanel(picture("com_bg_01.png"), size().center() + Vec2{0, 20});
    // The size of the panel's picture, not of the window: all places below count from the
    // picture's lower left corner.
    const auto [width, height] = box.size();

    box.add(sprite("set_title_setting.png"), {width / 2, height - 80});
    for (const float row : {400.0f, 300.0f, kLanguageRow})
        box.add(sprite("set_row_bg.png"), {width / 2, row});
    box.add(sprite("set_txt_language.png", {.anchor = anchor::kRight}), {240, kLanguageRow});
    box.add(sprite("set_txt_version.png", {.anchor = anchor::kRight}), {180, 86});
    box.add(label(app().getCurrentAppVersion(), {.anchor = anchor::kLeft, .maxWidth = 110}), {186, 86});

    const SettingSwitches::Layout switches{
        .captionPrefix = "set_txt_",
        .music = {250, 400},
        .sound = {480, 400},
        .shake = {720, 400},
        .steering = {340, 300},
        .tune = Music::Menu,
    };
    switches_ = box.add(make<SettingSwitches>(switches), 1);

    Menu& menu = *box.add(make<Menu>(), 1);
    menu.add(button("dialog_btn_close", [this] { menuCloseCallback(); }), {width - 10, height - 40})
        ->setAnchor(anchor::kRight);
    addLanguage(menu, Language::English, "set_lan_en.png", 320);
    addLanguage(menu, Language::Chinese, "set_lan_zh.png", 470);
    addLanguage(menu, Language::Japanese, "set_lan_jp.png", 625);
    menu.add(button("set_btn_rateus", [this] { btnRateUsPress(); }), {415, 100});
    menu.add(button("set_btn_contactus", [this] { menuContactUsCallback(); }), {656, 100});
    // Has to stay last, because it uses switches_ and all three language boxes without testing
    // them for null.
    updateBtnStates();
}

void KvSettings::addLanguage(Menu& menu, Language language, std::string_view captionFrame, float x) {
    const auto choose = [this, language] { chooseLanguage(language); };

    MenuItem* checkbox = menu.add(button("set_checkbox", choose), {x, kLanguageRow});
    // The box ends at x and the caption starts at x + 16, so the gap is the same whatever their
    // widths: for English the box ends at 320 and the caption starts at 336.
    checkbox->setAnchor(anchor::kRight);
    checkbox->setDisabledFace(sprite("set_checkbox_on.png"));
    // The language's numeric value is the index, so it must lie between 0 and 2; at() throws for
    // anything else.
    languageBoxes_.at(static_cast<std::size_t>(language)) = checkbox;

    // The caption is a button too, for an easier target. Unlike the box it is not disabled for the
    // current language.
    menu.add(button(captionFrame, captionFrame, choose), {x + 16, kLanguageRow})->setAnchor(anchor::kLeft);
}

void KvSettings::showSettingScene() {
    // Read again on each opening, since the saved settings may have changed after the panel was
    // built.
    updateBtnStates();
    open();
}

void KvSettings::hideSettingScene() {
    // The delegate is told from the callback given to close, not at once, so it does not hear of
    // it while the panel is still in view.
    close([this] { hideScene(); });
}

void KvSettings::hideScene() {
    if (delegate_)
        delegate_->settingSceneDismissed(0);
}

void KvSettings::updateBtnStates() {
    switches_->updateBtnStates();
    updateLanBtnState();
}

// The chosen box is both selected and disabled: it shows its ticked face and cannot be pressed
// again. With Japanese saved, that box is locked and the other two stay free.
void KvSettings::updateLanBtnState() {
    const MenuItem* chosen = languageBoxes_.at(static_cast<std::size_t>(shownLanguage()));
    for (MenuItem* checkbox : languageBoxes_) {
        checkbox->setSelected(checkbox == chosen);
        checkbox->setEnabled(checkbox != chosen);
    }
}

void KvSettings::chooseLanguage(Language language) {
    playButtonSound();
    // Stored before the reload, because the new menu and its settings read the language from the
    // saved state.
    states().setCurLanguage(language);
    updateLanBtnState();
    reloadGameScene();
}

void KvSettings::menuContactUsCallback() {
    playButtonSound();
    app().openSendMail();
}

void KvSettings::btnRateUsPress() {
    playButtonSound();
    app().openRateUS();
    // Set on the press alone; whether a rating was really given is not known here.
    states().setisRated(true);
    hideSettingScene();
}

void KvSettings::menuCloseCallback() {
    // Reached from the close button and from btnClosePress. If the panel is not open, there is no
    // click and the delegate is not told a second time.
    if (!isOpen())
        return;
    playButtonSound();
    hideSettingScene();
}

} // namespace cliffhop
