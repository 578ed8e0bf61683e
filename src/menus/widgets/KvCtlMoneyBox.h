// The coin counter.
#pragma once

#include "menus/widgets/CurrencyBox.h"

namespace cliffhop {

// Gives CurrencyBox the coin balance, centred figures and its float colours; the base class does
// all the work.
class KvCtlMoneyBox : public CurrencyBox {
public:
    KvCtlMoneyBox()
        : CurrencyBox({.currency = Currency::Coins, .figuresX = 0, .gain = {255, 199, 199}, .loss = {199, 199, 255}}) {}
    static Ref<KvCtlMoneyBox> create() { return make<KvCtlMoneyBox>(); }
};

} // namespace cliffhop
