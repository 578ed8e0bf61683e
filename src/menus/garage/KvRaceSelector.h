// The garage: the player looks through the motorbikes and the riders, buys and selects them, and upgrades parts. The
// selection is a working copy until the garage is left.
#pragma once

#include "menus/garage/SelectorPages.h"
#include "menus/garage/Upgrades.h"
#include "menus/store/OpenStore.h"

namespace cliffhop {

class KvCtlGasBox;
class MotorbikePage;
enum class Unlocked;

class KvRaceSelector : public Layer, public KvCommonDlgsDelegate, public KvStoreSceneDelegate {
public:
    KvRaceSelector();
    static Ref<KvRaceSelector> create() { return make<KvRaceSelector>(); }
    /// The full garage, on the page that GameApp names.
    static Ref<Scene> createScene();

    /// Called once, before it is shown.
    void showRaceSelectorScene(SelectorPage page, SelectorMode mode);

    SelectorMode getCurMode() const { return mode_; }
    SelectorPage getCurPage() const { return pages_.current(); }
    int getCurSeledCar() const { return selectedMotor_; }
    int getCurSeledRider() const { return selectedRider_; }

private:
    void onEnter() override;
    void onExit() override;

    void buildTopBar();
    void buildLists(Node& background);
    void buildButtons(Node& background);
    void switchSelectorMode(SelectorMode mode);

    void updateCarsList();
    void updateRiderList();
    void clickTagCar(int id);
    void clickTagRider(int id);
    void btnSelectCarPress(int id);
    void btnInGamePress(int id);
    void btnUnLockedCarPress(int id);
    void btnUnlockedRiderPress(int id);
    void celebrate(Unlocked kind, int id);
    void commonDlgDismissed() override;

    void menuCloseBtnCallback();
    void menuOKBtnCallback();
    void backKeyPressed();
    static void hideRaceSelectorScene();

    // Upgrades. (KvRaceSelectorUpgrades.cpp)

    /// Null when there are no motorbikes.
    MotorbikePage* shownPage() const;
    void showMotorbikePage();
    void btnUpgragePartPress(MotorbikePage& page, int part);
    void btnUpGradePress(MotorbikePage& page);
    void btnsupplementPress(MotorbikePage& page, std::optional<KvTagInfo> shortfall);
    void btnImmediatelyPress(MotorbikePage& page, int price);
    void updateUpGradeTime();

    SelectorPages pages_;
    SelectorMode mode_ = SelectorMode::Full;
    int selectedMotor_ = 0;
    int selectedRider_ = 0;
    /// Since an upgrade was finished for jewels; it holds the tick until the player turns to something else.
    bool finishedNow_ = false;

    std::vector<MotorbikePage*> motorbikePages_;
    MenuItem* close_ = nullptr;
    MenuItem* done_ = nullptr;
    KvCtlGasBox* gas_ = nullptr;
    KvCommonDlgs* dialog_ = nullptr;
};

} // namespace cliffhop
