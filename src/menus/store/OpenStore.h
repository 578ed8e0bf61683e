// How every screen sends the player to the store.
//
//     if (states().getMoney() < price)
//         return askToOpenStore(*dialog_, Currency::Coins);
//     ...
//     void commonDlgDismissed() override { openStoreIfAgreed(*dialog_, this); }
#pragma once

#include "core/base/Codes.h"
#include "core/dialogs/KvCommonDlgs.h"
#include "core/dialogs/Widgets.h"

namespace cliffhop {

class KvStoreSceneDelegate {
public:
    virtual ~KvStoreSceneDelegate() = default;
    /// Called after the store's closing animation.
    virtual void StoreSceneDismissed() {}
};

/// Says that the currency is short, and asks whether to open the store.
void askToOpenStore(KvCommonDlgs& dialog, Currency lacking, DlgTag tag = Ask::OpenStore);

/// Opens the store over the running scene. A delegate that is a node may go before the store does.
void openStore(KvStoreSceneDelegate* delegate = nullptr);

/// For commonDlgDismissed(): opens the store, and says so, if the dialog was that question and the answer yes.
bool openStoreIfAgreed(const KvCommonDlgs& dialog, KvStoreSceneDelegate* delegate = nullptr,
                       DlgTag tag = Ask::OpenStore);

} // namespace cliffhop
