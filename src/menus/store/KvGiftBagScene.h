// One gift bag, offered for jewels. It asks and announces through its owner's dialog box, so the owner has to answer
// Ask::OpenStore. It is the application's current gift bag while it shows, and removes itself when it has closed.
//
//     add(KvGiftBagScene::create(), 20)->showGiftBagScene(dialog_);
#pragma once

#include "core/dialogs/KvCommonDlgs.h"
#include "core/dialogs/ModalPanel.h"

namespace cliffhop {

struct KvGiftbagInfo;

class KvGiftBagScene : public ModalPanel {
public:
    KvGiftBagScene();
    static Ref<KvGiftBagScene> create() { return make<KvGiftBagScene>(); }

    /// With nothing to offer it removes itself at once.
    void showGiftBagScene(KvCommonDlgs* ownerDialog);
    void btnClosePress() override;

private:
    void onExit() override;

    bool updateGiftInfo();
    void showMotorBag(const KvGiftbagInfo& gift);
    void showItemBag(const KvGiftbagInfo& gift);
    void showPrices(KvGiftbagInfo& gift);
    void btnBuyPress(KvGiftbagInfo& gift);
    void announce(const KvGiftbagInfo& gift);
    void hideGiftScene();
    void hideScene();
    void unregister();

    Weak<KvCommonDlgs> ownerDialog_;
};

} // namespace cliffhop
