// The main menu's settings: the switches, the language, the version, and the ways to reach the makers.
#pragma once

#include "core/base/Codes.h"
#include "core/dialogs/ModalPanel.h"

#include <array>
#include <string_view>

namespace cliffhop {

class SettingSwitches;

class KvSettingsDelegate {
public:
    virtual ~KvSettingsDelegate() = default;
    /// Called after the closing animation, with code 0.
    virtual void settingSceneDismissed(int /*code*/) {}
};

class KvSettings : public ModalPanel {
public:
    explicit KvSettings(KvSettingsDelegate* delegate = nullptr);
    static Ref<KvSettings> create(KvSettingsDelegate* delegate = nullptr) { return make<KvSettings>(delegate); }

    KvSettingsDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvSettingsDelegate* delegate) { delegate_ = delegate; }

    void showSettingScene();
    void hideSettingScene();
    void menuCloseCallback();
    void btnClosePress() override { menuCloseCallback(); }

private:
    void addLanguage(Menu& menu, Language language, std::string_view captionFrame, float x);
    void updateBtnStates();
    void updateLanBtnState();
    void hideScene();

    void chooseLanguage(Language language);
    void menuContactUsCallback();
    void btnRateUsPress();

    KvSettingsDelegate* delegate_;
    SettingSwitches* switches_;
    std::array<MenuItem*, 3> languageBoxes_{}; // By Language.
};

} // namespace cliffhop
