// The bag: the player's parts and blueprints, to look at, to take to the garage or to sell. The main menu makes one
// each time and shows it; it removes itself when it closes. Its captions are in the menu's language sheet.
#pragma once

#include "core/dialogs/KvCommonDlgs.h"
#include "menus/bag/KvSellDlgScene.h"

#include <optional>
#include <vector>

namespace cliffhop {

class PagedList;

enum class BagExit { Closed = 0, Use = 1 };

class KvInventoryDelegate {
public:
    virtual ~KvInventoryDelegate() = default;
    virtual void showInventoryDismissed(BagExit /*code*/) {}
};

class KvInventoryScene : public ModalPanel, public KvSellDlgDelegate {
public:
    KvInventoryScene();
    static Ref<KvInventoryScene> create() { return make<KvInventoryScene>(); }

    KvInventoryDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvInventoryDelegate* delegate) { delegate_ = delegate; }

    void showInventoreyPage();
    void btnClosePress() override;

private:
    enum class Tab { Parts = 0, Blueprints = 1 };

    void buildTabs(Menu& menu);
    void buildList(Menu& menu);
    void buildInfoView(Menu& menu);

    const std::vector<KvMotorPart>& stacks() const;
    void btnTapPress(Tab tab);
    void setCurTap(Tab tab);
    void updateTagInventory(std::optional<int> codeToSelect = {});
    void clickTagItem(Node& cell);
    void clearSelection();
    void describe(const KvMotorPartInfoData& item);

    void btnUseItemPress();
    void btnSellItemPress();
    void SellDlgSellPress(int count) override;
    void hideInventorey(BagExit code);

    KvInventoryDelegate* delegate_ = nullptr;
    MenuItem* partsTab_ = nullptr;
    MenuItem* blueprintsTab_ = nullptr;
    PagedList* list_ = nullptr;
    Node* info_ = nullptr;
    MenuItem* use_ = nullptr;
    MenuItem* sell_ = nullptr;
    Ref<Node> selectionFrame_;
    KvSellDlgScene* sellDialog_ = nullptr;
    KvCommonDlgs* dialog_ = nullptr;
    Tab tab_ = Tab::Parts;
    std::optional<KvMotorPart> selected_; // A copy, because the stacks are rebuilt.
};

} // namespace cliffhop
