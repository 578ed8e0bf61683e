/*
 * Supplies the shared price button and bonus figures, and turns a failed deal into an offer of the
 * store.
 */
#include "menus/garage/Showroom.h"

#include "menus/store/OpenStore.h"

namespace cliffhop {

Ref<CharMapLabel> bonusFigures(int bonus, const Look& look) {
    return figures(kNum24Wide, formatText("<%d", bonus), look);
}

Ref<MenuItem> buyButton(std::string_view name, std::optional<Price> price, Color color, std::function<void()> pressed) {
    auto item = button(name, std::move(pressed));
    if (price) {
        const Vec2 middle = item->size().center();
        // The amount starts 15 left of the middle, so this width ends it 10 short of the right
        // edge: on a button 100 wide it runs from 35 to at most 90.
        const Look amount{.anchor = anchor::kLeft, .color = color, .maxWidth = middle.x + 5};
        item->add(currencyIcon(price->currency, {.scale = 0.8f}), middle - Vec2{45, 0});
        item->add(label(std::to_string(price->amount), amount), middle - Vec2{15, 0});
    }
    return item;
}

// NotOnOffer returns false without opening a dialog.
bool wentThrough(Deal deal, KvCommonDlgs& dialog) {
    if (deal == Deal::ShortOfCoins)
        askToOpenStore(dialog, Currency::Coins);
    else if (deal == Deal::ShortOfJewels)
        askToOpenStore(dialog, Currency::Jewels);
    return deal == Deal::Done;
}

} // namespace cliffhop
