/*
 * Builds one card for a motorbike or a rider out of shared pieces: portrait, plate, button, and
 * rows of figures. The portrait comes first because its height decides where the name or the
 * ability rows go. Each card is a plain node whose origin is the portrait's anchor, so all places
 * here are offsets from the motorbike's middle or the rider's feet. Nothing updates a finished
 * card; a change of state needs a new one.
 */
#include "menus/garage/SelectorCards.h"

#include "engine/render/Particles.h"

namespace cliffhop {
namespace {

constexpr int kMarkDepth = 9;
constexpr float kTextRoom = 160;

// `variance` spreads the stars around `place`, so each kind of card can match the shape of its
// picture: wide for a motorbike, tall for a rider. The start and end colours differ only in alpha,
// which makes the stars fade out.
void playCelebrationEffect(Node& card, Vec2 place, Vec2 variance) {
    const ParticleConfig stars{
        .texture = "ps_star0.png",
        .count = 60,
        .duration = 1.2f,
        .emissionRate = 120,
        .life = {1, 0.2f},
        .angle = {90, 180},
        .speed = {60, 5},
        .gravity = {0, 100},
        .positionVariance = variance,
        .startSize = {20, 4},
        .endSize = {10, 4},
        .startSpin = {0, 180},
        .endSpin = {0, 250},
        .startColor = {{1, 1, 0.4f, 1}},
        .endColor = {{1, 1, 0.4f, 0}},
        .blend = Blend::Additive,
    };
    card.add(make<Particles>(stars), place, 5);
}

/// The small picture, in shadow and under a lock until it is bought. Returns its height.
template <class Model>
float addPortrait(Node& card, const Model& model, Vec2 anchor) {
    const Node* portrait = card.add(sprite(model.smallPicture, {.anchor = anchor}));
    // The shadow is the same picture in black with the same anchor, so it covers the portrait
    // exactly and lets some of it show through. The lock goes to the centre of the bounding box,
    // not to the card's origin, since a rider's origin is at the feet.
    if (model.isLocked()) {
        card.add(sprite(model.smallPicture, {.anchor = anchor, .color = {0, 0, 0}, .opacity = 133}));
        card.add(sprite("sps_lock_mark.png"), portrait->boundingBox().center(), kMarkDepth);
    }
    return portrait->height();
}

// Depth -1 keeps the plate behind the portrait although it is added later.
void addPlate(Node& card, CardState state, float bottom) {
    const char* plate = state.selected ? "sps_card_bg_on.png" : "sps_card_bg.png";
    card.add(sprite(plate, {.anchor = anchor::kBottom}), {0, bottom}, -1);
}

/// To buy or to select. The selected card says so instead.
template <class Model>
void addButton(Node& card, const Model& model, CardState state, const CardActions& actions, Vec2 place) {
    Menu& menu = *card.add(make<Menu>(), kMarkDepth);
    // Locked wins over selected, so a card that is still for sale always offers its price.
    if (model.isLocked()) {
        menu.add(buyButton("sps_btn_buy", priceOf(model), {255, 255, 0}, std::bind_front(actions.buy, model.id)),
                 place);
    } else if (state.selected) {
        card.add(sprite("sps_txt_inuse.png"), place);
    } else {
        MenuItem* select = menu.add(button("dialog_btn_blank", std::bind_front(actions.select, model.id)), place);
        select->setScale(0.8f);
        select->add(sprite("sps_txt_select.png"), select->size().center());
    }
}

// Each caption has its bar 13 below it, and the next row starts 26 lower. From a y of -60 the
// captions lie at -60, -86, -112 and -138. A value of 250 fills half of its bar.
void addAbilityBars(Node& card, const Abilities& abilities, Vec2 place) {
    for (const auto& [name, value] : kAbilityRows) {
        card.add(sprite(formatText("sps_txt_%s.png", name), {.anchor = anchor::kLeft}), place);
        Node* track = card.add(sprite("sps_ability_bar_bg.png", {.anchor = anchor::kLeft}), place - Vec2{0, 13});
        track->add(bar("sps_ability_bar_fg.png", abilityPercent(abilities.*value)), {1, 1});
        const Look number{.anchor = anchor::kLeft, .color = {218, 255, 65}};
        track->add(labelIn(kSmallFont, std::to_string(abilities.*value), number), {105, 5});
        place.y -= 26;
    }
}

void addBonusRows(Node& card, const Abilities& bonuses, Vec2 place) {
    for (const auto& [name, value] : kAbilityRows) {
        // The skip comes before the step down, so abilities without a bonus leave no gap. From a y
        // of 10, bonuses of 3, 0, 5 and 0 give two rows, at -10 and -30.
        if (bonuses.*value < 1)
            continue;
        place.y -= 20;
        const Node* caption = card.add(sprite(formatText("sps_rider_%s.png", name), {.anchor = anchor::kLeft}), place);
        card.add(bonusFigures(bonuses.*value, {.anchor = anchor::kLeft, .scale = 0.75f}),
                 place + Vec2{caption->width() + 10, 0});
    }
}

} // namespace

Ref<Node> motorbikeCard(const KvMotorModel& motor, CardState state, const CardActions& actions) {
    auto card = make<Node>();
    const float height = addPortrait(*card, motor, anchor::kCenter);
    addPlate(*card, state, -256);
    addButton(*card, motor, state, actions, {0, -200});
    card->add(labelIn("motorName01.fnt", tr(motor.name), {.scale = 0.5f, .maxWidth = kTextRoom}), {0, 56});
    // The portrait is centred on the origin, so its lower edge is at half its height: a picture
    // 100 high puts the first caption at -60.
    addAbilityBars(*card, motor.current(), {-60, -height / 2 - 10});
    if (state.selected)
        card->add(sprite("sps_seled_mark.png"), {50, -30}, kMarkDepth);
    if (state.justBought)
        playCelebrationEffect(*card, {0, -20}, {50, 30});
    return card;
}

Ref<Node> riderCard(const KvRiderModel& rider, CardState state, const CardActions& actions) {
    auto card = make<Node>();
    const float height = addPortrait(*card, rider, anchor::kBottom);
    addPlate(*card, state, -136);
    addButton(*card, rider, state, actions, {0, -90});
    // The portrait stands on the origin, so its full height counts here: a picture 120 high puts
    // the name at 130.
    card->add(labelIn("riderName.fnt", tr(rider.name), {.scale = 0.6f, .maxWidth = kTextRoom}), {0, height + 10});
    addBonusRows(*card, rider.base, {-60, 10});
    if (state.selected)
        card->add(sprite("sps_seled_mark.png"), {30, 10}, kMarkDepth);
    if (state.justBought)
        playCelebrationEffect(*card, {0, 60}, {40, 60});
    return card;
}

} // namespace cliffhop
