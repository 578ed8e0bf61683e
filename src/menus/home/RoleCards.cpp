/*
 * Fills a carousel with one card per rider or motorbike record and shows which card is the
 * player's choice. Filling builds the cards unmarked as to the choice, then calls the matching
 * update function, which compares tags with the saved selection. The update functions can be
 * called again after a new choice without rebuilding the cards.
 */
#include "menus/home/RoleCards.h"

#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "menus/home/Carousel.h"

namespace cliffhop {
namespace {

constexpr int kMarkTag = 1;
constexpr Vec2 kNearTheFoot{0.5f, 0.1f};

void showAsLocked(Node& figure) {
    figure.setColor({128, 128, 128});
    figure.add(sprite("ms_lock_mark.png", {.scale = 0.5f}), figure.size().center() + Vec2{0, 20}, 3);
}

// The mark is added to locked cards too, because the update functions look it up on each card
// without testing for null.
void addMark(Node& card, Vec2 place) {
    card.add(sprite("ms_seled_mark.png"), place, 9)->setTag(kMarkTag);
}

Ref<Node> riderCard(const KvRiderModel& rider) {
    const auto card = sprite("ms_lights_bg.png", {.anchor = kNearTheFoot});
    card->setY(175);
    addMark(*card, {80, -40});

    Node& figure = *card->add(sprite(rider.smallPicture, {.anchor = kNearTheFoot}), {card->width() / 2, -58}, 1);
    const float middle = figure.width() / 2;
    figure.add(labelIn("riderName.fnt", tr(rider.name), {.scale = 0.8f, .maxWidth = 170}),
               {middle, figure.height() + 15});
    figure.add(sprite("ms_rider_shadow.png"), {middle, -14}, -1);

    // The lock dims the rider's figure and leaves the lights behind it as they are; on a motorbike
    // card it dims the card itself.
    if (rider.isLocked())
        showAsLocked(figure);
    else
        card->setTag(rider.id);
    return card;
}

Ref<Node> motorCard(const KvMotorModel& motor) {
    const auto card = sprite(motor.smallPicture, {.anchor = anchor::kBottom});
    card->setY(105);
    addMark(*card, {130, 30});

    if (motor.isLocked())
        showAsLocked(*card);
    else
        card->setTag(motor.id);
    return card;
}

} // namespace

void fillWithRiders(Carousel& carousel) {
    carousel.fill(tables().riders.size(), [](std::size_t index) { return riderCard(tables().riders[index]); });
    updateSeledRider(carousel);
}

void fillWithMotors(Carousel& carousel) {
    carousel.fill(tables().motors.size(), [](std::size_t index) { return motorCard(tables().motors[index]); });
    updateSeledMotor(carousel);
}

void updateSeledRider(const Carousel& carousel) {
    for (const auto& card : carousel.cards()) {
        const bool chosen = card->tag() == states().getCurSeledRider();
        // The cast holds because riderCard makes its cards from sprites, so the carousel must be
        // one that fillWithRiders has filled.
        static_cast<Sprite&>(*card).setFrame(chosen ? "ms_lights_bg_on.png" : "ms_lights_bg.png");
        card->childByTag(kMarkTag)->setVisible(chosen);
    }
}

void updateSeledMotor(const Carousel& carousel) {
    for (const auto& card : carousel.cards())
        card->childByTag(kMarkTag)->setVisible(card->tag() == states().getCurSeledCar());
}

} // namespace cliffhop
