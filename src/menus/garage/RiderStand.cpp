/*
 * Puts the rider's card, figure and button together, then wraps them in a node that has the size
 * of the card's background.
 */
#include "menus/garage/RiderStand.h"

#include "menus/garage/KvRiderInfoBox.h"

namespace cliffhop {

Ref<Node> riderStand(const KvRiderModel& rider, bool selected, const CardActions& actions) {
    constexpr Vec2 kButtonPlace{0, -200};

    const auto card = KvRiderInfoBox::create();
    card->initRiderInfoBox(rider);
    card->add(sprite("rs_selected_shadow.png", {.anchor = anchor::kBottom}), {-165, -200});
    Node* figure = card->add(picture(rider.fullPicture + ".png", {.anchor = anchor::kBottom}), {-180, -200}, 9);

    Menu& menu = *card->add(make<Menu>(), 100);
    // The lock is tested first, so a locked rider gets the buy button even if `selected` is set.
    // bind_front copies the action and the id, so the button does not depend on `actions` after
    // this call.
    if (rider.isLocked()) {
        figure->setColor(kLockedTint);
        card->add(sprite("rs_lock_mark.png"), 10);
        menu.add(buyButton("rs_btn_buy", priceOf(rider), kWhite, std::bind_front(actions.buy, rider.id)), kButtonPlace);
    } else if (selected) {
        card->add(sprite("rs_seled_mark.png", {.scale = 1.5f}), {-90, -140}, 10);
    } else {
        menu.add(button("rs_btn_selected", std::bind_front(actions.select, rider.id)), kButtonPlace);
    }

    // The size comes before the card is added, because the card is placed by the stand's centre.
    auto stand = make<Node>();
    stand->setSize(card->background().size());
    stand->setAnchor(anchor::kCenter);
    stand->setTag(rider.isLocked() ? Node::kNoTag : rider.id);
    stand->add(card, stand->size().center());
    return stand;
}

} // namespace cliffhop
