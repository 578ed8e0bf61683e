// The challenges: three on offer, of which the player takes on one at a time, beside the awards that their integral
// unlocks. What is done here is saved when the panel closes.
#pragma once

#include "menus/daily/DailyPanel.h"
#include "menus/daily/DailyRules.h"
#include "menus/store/OpenStore.h"

namespace cliffhop {

class KvChallengeDelegagte {
public:
    virtual ~KvChallengeDelegagte() = default;
    virtual void challengeDismissed(ChallengeExit /*code*/) {}
};

class KvMissionRewardScene : public DailyPanel, public KvStoreSceneDelegate {
public:
    KvMissionRewardScene();
    static Ref<KvMissionRewardScene> create() { return make<KvMissionRewardScene>(); }

    KvChallengeDelegagte* getDelegate() const { return delegate_; }
    void setDelegate(KvChallengeDelegagte* delegate) { delegate_ = delegate; }

    void showMissionScene();
    void btnClosePress() override;
    void commonDlgDismissed() override;

private:
    void reportDismissal() override;
    void leaveFor(ChallengeExit code);

    void updateChallegeInfo();
    void updateMissionPage();
    void addRowAction(Node& row, KvCurMissionInfo& challenge, const KvMissionInfoData& mission);
    void updateAwardLayer();
    void updatePercentage();
    void addAwardRow(KvMissionAward& award, float y);

    void btnRereshPress();
    void btnAcceptMissionPress(KvCurMissionInfo& challenge);
    void btnGiveUpPress();
    void btnGoMissionPress(const KvMissionInfoData& mission);
    void btnGetMissionReward(KvCurMissionInfo& challenge);
    void btnGetAwardPress(KvMissionAward& award);

    KvChallengeDelegagte* delegate_ = nullptr;
    ChallengeExit exit_ = ChallengeExit::None;
    Node* list_; // Its buttons refer to the current challenges: rebuild it after every draw.
    Node* awards_;
    Sprite* refreshTip_;
    BitmapLabel* challengesLeft_;
    MenuItem* refresh_;
    MenuItem* giveUp_;
};

} // namespace cliffhop
