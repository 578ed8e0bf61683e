// The gas counter, centred on its position. Gas comes back while one is on screen, and its + button offers to fill
// the tank for jewels.
#pragma once

#include "menus/store/OpenStore.h"

namespace cliffhop {

class KvCtlGasBox : public Node, public KvCommonDlgsDelegate, public KvStoreSceneDelegate {
public:
    KvCtlGasBox();
    /// Adds one to `parent`. Its dialog box is its child, so what is drawn after the counter covers that too.
    static KvCtlGasBox* create(Node& parent, Vec2 position) { return parent.add(make<KvCtlGasBox>(), position); }

    /// Grants the gas that is due, and redraws.
    void updateGasBox();
    /// The + button: asks whether to fill the tank.
    void btnAddCallback();
    /// For the owner's back key.
    KvCommonDlgs& dialog() const { return *dialog_; }

private:
    void onEnter() override;
    void onExit() override;
    void commonDlgDismissed() override;
    void StoreSceneDismissed() override;

    int regenerate();
    void refill();

    CharMapLabel* timer_;
    CharMapLabel* count_;
    KvCommonDlgs* dialog_;
    bool storeAsked_ = false;
};

} // namespace cliffhop
