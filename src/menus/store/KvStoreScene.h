// The store: coin packs for jewels, and exchange codes. It shows itself as it is made, is the application's running
// store until it has closed, and then removes itself. Screens open it with openStore().
#pragma once

#include "core/dialogs/KvTextInputDlg.h"
#include "menus/store/OpenStore.h"

#include <string>

namespace cliffhop {

class PagedList;
struct ExchangeReply;
struct KvStoreItemInfo;

class KvStoreScene : public ModalPanel, public KvTextInputDlgDelegate {
public:
    KvStoreScene();
    static Ref<KvStoreScene> create() { return make<KvStoreScene>(); }

    /// Null once a delegate that is a counted object has gone.
    KvStoreSceneDelegate* getDelegate() const;
    void setDelegate(KvStoreSceneDelegate* delegate);

    /// Closes the store's dialog box if that is showing, else the store.
    void btnClosePress() override;
    void hideStoreScene();

private:
    void onEnter() override;
    void onExit() override;

    void buildHeader(Menu& menu);
    void initCoinsLayer(Menu& menu);
    void initCoinBoxInfo(Node& row, const KvStoreItemInfo& pack, int index);
    void ShowStoreScene();
    void hideScene();
    void onSecondEvent();

    void btnCoinsPrePress();
    void btnCoinsNextPress();
    void btnGetCoinsPress(int index);

    void btnExchangePress();
    void txtInputDlgDismissed() override;
    void sendExchangeCode(const std::string& code);
    void onExchangeCodeCallback(const std::string& code, const ExchangeReply& reply);
    void grantPendingReward();

    KvStoreSceneDelegate* delegate_ = nullptr;
    Weak<Object> countedDelegate_;
    bool delegateIsCounted_ = false;
    PagedList* coinList_ = nullptr;
    KvTextInputDlg* input_ = nullptr;
    KvCommonDlgs* dialog_ = nullptr;
    std::string pendingReward_; // An item command that the service has accepted and the next tick grants.
};

} // namespace cliffhop
