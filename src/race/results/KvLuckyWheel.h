// The prize wheel after a won stage: one free spin, and one more for jewels. A prize is granted when its box appears,
// and saved by the next flush. It needs UILuckyWheel.plist.
#pragma once

#include "core/dialogs/KvCommonDlgs.h"
#include "core/dialogs/ModalPanel.h"
#include "core/dialogs/Widgets.h"
#include "race/results/KvLuckyWheelDelegate.h"
#include "race/results/WheelRules.h"

namespace cliffhop {

class WheelLights;

class KvLuckyWheel : public ModalPanel, private KvCommonDlgsDelegate {
public:
    KvLuckyWheel();
    static Ref<KvLuckyWheel> create() { return make<KvLuckyWheel>(); }
    static Ref<Scene> createScene() { return sceneWith(create()); }

    KvLuckyWheelDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvLuckyWheelDelegate* delegate) { delegate_ = delegate; }

    void setRetryCost(int jewels) { retryCost_ = jewels; }
    /// Fills the slots from a stage's prize list.
    void initWheelItems(std::string_view prizes);
    /// With no prize to win it is dismissed at once.
    void showLuckyWheelScene();
    void hideLuckyWheelScene();
    void stopSceneActions();
    /// Closes the reward box, if that is showing.
    void btnClosePress() override;

private:
    void buildRewardBox(Node& group);
    Node* addSlot(std::size_t index);
    void resetLuckyWheel();

    void menuStartCallback();
    void startTurnWheel();
    void update(float seconds);
    void onTurnOver();

    void updateRewardListView();
    void updateRewardBoxBtnPos();
    void updateRetryCost();
    void showRewardListView();
    void menuRetryCallback();
    void menuCloseCallback();
    void closeRewardListView();
    void hideRewardBox();
    void commonDlgDismissed() override;

    KvLuckyWheelDelegate* delegate_ = nullptr;
    WheelSlots slots_;
    std::size_t chosen_ = 0;
    std::optional<WheelSpin> spin_; // None while the wheel waits to be started.
    MyInt retryCost_;
    int retries_ = 0;
    bool retryPending_ = false;

    Sprite* wheel_ = nullptr;
    WheelLights* lights_ = nullptr;
    std::vector<Node*> slotNodes_;
    MenuItem* start_ = nullptr;
    Sprite* rewardBox_ = nullptr;
    Node* reward_ = nullptr;
    Menu* rewardMenu_ = nullptr;
    MenuItem* retry_ = nullptr;
    MenuItem* close_ = nullptr;
    CharMapLabel* retryPrice_ = nullptr;
    KvCommonDlgs* dialog_ = nullptr;
};

} // namespace cliffhop
