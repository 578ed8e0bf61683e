// The stages of the current map, ten to a page. A tap pays what the stage costs, jewels to unlock it and gas to
// race it, and starts the race.
#pragma once

#include "core/dialogs/KvCommonDlgs.h"
#include "core/dialogs/ModalPanel.h"

#include <string_view>

namespace cliffhop {

class PagedList;

/// The selector has no dialog box of its own.
class KvStageSelectorDelegate {
public:
    virtual ~KvStageSelectorDelegate() = default;
    virtual void stageSelectorDismissed() {}
    virtual void callAskDlg(DlgMode /*mode*/, std::string_view /*text*/, DlgTag /*context*/) {}
    virtual void callAlertDlg(DlgMode /*mode*/, std::string_view /*text*/) {}
};

class KvStageSelector : public ModalPanel {
public:
    explicit KvStageSelector(KvStageSelectorDelegate* delegate = nullptr);
    static Ref<KvStageSelector> create(KvStageSelectorDelegate* delegate = nullptr) {
        return make<KvStageSelector>(delegate);
    }

    KvStageSelectorDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvStageSelectorDelegate* delegate) { delegate_ = delegate; }

    /// Opens on the page of the stage that was last raced.
    void showStageSelectorScene();
    void hideStageSelectorScene();
    /// At once.
    void hideScene();
    void btnClosePress() override { menuCloseBtnCallback(); }

private:
    void updateStageList();
    void menuPrevBtnCallback();
    void menuNextBtnCallback();
    void menuCloseBtnCallback();

    void clickTagStage(Node& box);
    void onClickTagStage(int stageId);
    void startGameStage(int stageId);

    KvStageSelectorDelegate* delegate_;
    PagedList* stages_;
};

} // namespace cliffhop
