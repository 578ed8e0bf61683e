// The pause dialog. It notes what the player chose and hides; its delegate acts on that.
// The director is paused while it shows, so nothing in it is animated.
#pragma once

#include "core/dialogs/KvCommonDlgs.h"

#include <string_view>

namespace cliffhop {

class SettingSwitches;

class KvPauseSceneDelegate {
public:
    virtual void pauseSceneDismissed() {}
    virtual void callAskDlg(DlgMode /*mode*/, std::string_view /*text*/, DlgTag /*tag*/) {}
    virtual void callAlertDlg(DlgMode /*mode*/, std::string_view /*text*/) {}

protected:
    virtual ~KvPauseSceneDelegate() = default;
};

class KvPauseScene : public Layer {
public:
    enum class Choice { Continue = 0, Restart = 1, Menu = 2 };

    /// Hidden at first.
    KvPauseScene();
    static Ref<KvPauseScene> create() { return make<KvPauseScene>(); }
    static Ref<Scene> createScene() { return sceneWith(create()); }

    KvPauseSceneDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvPauseSceneDelegate* delegate) { delegate_ = delegate; }
    Choice chosenAction() const { return choice_; }

    void showPauseScene();
    void hidePauseScene();

private:
    void buildButtons(Node& menu, Size panel);
    void choose(Choice choice);
    void menuContinueCallback() { choose(Choice::Continue); }
    void menuReplayCallback() { choose(Choice::Restart); }
    void menuBackToMenuCallback();

    KvPauseSceneDelegate* delegate_ = nullptr;
    Choice choice_ = Choice::Continue;
    MenuItem* restart_ = nullptr;
    SettingSwitches* switches_ = nullptr;
};

} // namespace cliffhop
