// A counter of coins or jewels, centred on its position. It looks at the balance once a second and floats the
// difference; its + button opens the store. Screens use it as KvCtlMoneyBox or KvCtlGemsBox.
#pragma once

#include "menus/store/OpenStore.h"

#include <string>

namespace cliffhop {

/// An amount in the characters of the counters' figures, which draw '?' as K and '@' as M.
std::string counterText(int amount);

/// Gives a counter its capsule, its icon and its + button, which is returned.
MenuItem* addCounterFace(Node& counter, const Ref<Sprite>& icon, std::function<void()> plusPressed);

class CurrencyBox : public Node, public KvStoreSceneDelegate {
public:
    /// Catches up with the balance now.
    void updateCurMoney(bool force = false);
    void setAddBtnVisible(bool visible) { plus_->setVisible(visible); }

protected:
    struct Style {
        Currency currency;
        float figuresX;
        Color gain;
        Color loss;
    };

    explicit CurrencyBox(const Style& style);

private:
    void onEnter() override;
    void onExit() override;
    void StoreSceneDismissed() override { updateCurMoney(); }

    int balance() const;
    void btnAddCallback();
    void floatGain(int amount);
    void floatLoss(int amount);

    Style style_;
    int shown_;
    MenuItem* plus_;
    CharMapLabel* figures_;
};

} // namespace cliffhop
