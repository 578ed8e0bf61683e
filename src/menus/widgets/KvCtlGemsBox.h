// The jewel counter.
#pragma once

#include "menus/widgets/CurrencyBox.h"

namespace cliffhop {

// Gives CurrencyBox the jewel balance, figures set 8 left of centre and its float colours; the
// base does the rest.
class KvCtlGemsBox : public CurrencyBox {
public:
    KvCtlGemsBox()
        : CurrencyBox(
              {.currency = Currency::Jewels, .figuresX = -8, .gain = {255, 222, 222}, .loss = {222, 222, 255}}) {}
    static Ref<KvCtlGemsBox> create() { return make<KvCtlGemsBox>(); }
};

} // namespace cliffhop
