// The quick selector: a pop-up in which the player picks or buys a motorbike or a rider without leaving the scene.
// It is made anew each time, loads the sheets that it needs and removes itself. The owner saves.
//
//     auto* selector = add(KvSimpleSelector::create(), KvSimpleSelector::kDepth);
//     selector->setDelegate(this);
//     selector->showRaceSelectorScene(SelectorPage::Riders, SelectorMode::Pick);
#pragma once

#include "core/dialogs/KvCommonDlgs.h"
#include "core/dialogs/ModalPanel.h"
#include "menus/garage/SelectorPages.h"

#include <optional>

namespace cliffhop {

class KvSimpleSelectorDelegate {
public:
    virtual ~KvSimpleSelectorDelegate() = default;
    /// Called after the closing animation, just before the selector removes itself.
    virtual void simpleSelectorDismissed() {}
};

class KvSimpleSelector : public ModalPanel, public KvCommonDlgsDelegate {
public:
    static constexpr int kDepth = 101;

    KvSimpleSelector();
    static Ref<KvSimpleSelector> create() { return make<KvSimpleSelector>(); }

    /// The delegate is the node that holds the selector, and so outlives it.
    KvSimpleSelectorDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvSimpleSelectorDelegate* delegate) { delegate_ = delegate; }
    SelectorMode getCurMode() const { return mode_; }
    SelectorPage getCurPage() const { return pages_.current(); }
    int getCurSeledCar() const { return selectedMotor_; }
    int getCurSeledRider() const { return selectedRider_; }

    /// The mode makes no difference to the panel.
    void showRaceSelectorScene(SelectorPage page, SelectorMode mode);
    /// For the owner's back key: closes the selector's question if that is showing, else the selector.
    void btnClosePress() override;

private:
    void buildButtons(Node& panel);
    void updateCarsList();
    void updateRiderList();

    void btnSelectCarPress(int id);
    void btnSelectRiderPress(int id);
    void clickTagCar(int id);
    void clickTagRider(int id);
    void btnUnLockedCarPress(int id);
    void btnUnlockedRiderPress(int id);
    void commonDlgDismissed() override;

    void menuCloseBtnCallback();
    void menuOKBtnCallback();
    void storeSelection() const;
    void hideRaceSelectorScene(float afterSeconds = 0);
    void hideScene();

    KvSimpleSelectorDelegate* delegate_ = nullptr;
    KvCommonDlgs* dialog_ = nullptr;
    SelectorPages pages_;
    SelectorMode mode_ = SelectorMode::Pick;
    int selectedMotor_ = 0;
    int selectedRider_ = 0;
    // Just bought: the next list build celebrates on its card.
    std::optional<int> lastUnlockedMotor_;
    std::optional<int> lastUnlockedRider_;
};

} // namespace cliffhop
