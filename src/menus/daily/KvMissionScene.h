// The daily missions: a row with the progress of each, over a bar of the day's activeness with its four awards.
#pragma once

#include "core/base/MissionCodes.h"
#include "menus/daily/DailyListPanel.h"

namespace cliffhop {

struct KvDailyMissionInfo;

class KvMissonSceneDelegate {
public:
    virtual ~KvMissonSceneDelegate() = default;
    virtual void showMissonDissmissed() {}
    /// The player wants to be led to where that is done. showMissonDissmissed() follows.
    virtual void goMissionDissmissed(DailyTask /*task*/) {}
};

class KvMissionScene : public DailyListPanel {
public:
    KvMissionScene();
    static Ref<KvMissionScene> create() { return make<KvMissionScene>(); }

    KvMissonSceneDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvMissonSceneDelegate* delegate) { delegate_ = delegate; }

    void showSignMissionPage();

private:
    void reportDismissal() override;
    void buildAwardBar();
    void updateMissionPage();
    void furnishRow(Node& row, const KvDailyMissionInfo& mission);
    void updateTipsInfo();
    void btnGoMissionPress(DailyTask task);
    void btnGetBtnPress(int threshold);

    KvMissonSceneDelegate* delegate_ = nullptr;
    ProgressBar* activenessBar_ = nullptr;
    BitmapLabel* activeness_ = nullptr;
    BitmapLabel* pointsToGo_ = nullptr;
    Menu* chests_ = nullptr; // Tagged with their thresholds.
};

} // namespace cliffhop
