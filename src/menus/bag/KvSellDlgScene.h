// Asks how much of a stack to sell. It only asks: its delegate makes the sale.
#pragma once

#include "core/dialogs/ModalPanel.h"
#include "core/tables/ItemRecords.h"

namespace cliffhop {

/// Either is called after the closing animation.
class KvSellDlgDelegate {
public:
    virtual ~KvSellDlgDelegate() = default;
    /// Closed without selling.
    virtual void SellDlgDismissed() {}
    virtual void SellDlgSellPress(int /*count*/) {}
};

class KvSellDlgScene : public ModalPanel {
public:
    explicit KvSellDlgScene(KvSellDlgDelegate* delegate = nullptr);

    KvSellDlgDelegate* getDelegate() const { return delegate_; }
    void setDelegate(KvSellDlgDelegate* delegate) { delegate_ = delegate; }

    /// Opens with one item chosen.
    void showSellDlgPage(const KvMotorPart& stack);
    void btnClosePress() override;

private:
    void buildFigures();
    void sliderEvent(int percent);
    void setAmount(int amount);
    void btnSellItemsPress();

    KvSellDlgDelegate* delegate_;
    BitmapLabel* name_ = nullptr;
    BitmapLabel* priceLabel_ = nullptr;
    BitmapLabel* amountLabel_ = nullptr;
    BitmapLabel* coinsLabel_ = nullptr;
    Slider* slider_ = nullptr;
    MenuItem* sell_ = nullptr;
    int owned_ = 0;
    int price_ = 0;
    int amount_ = 1;
};

} // namespace cliffhop
