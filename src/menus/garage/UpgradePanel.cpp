/*
 * Shows either the costs of a part's next level or the clock of its running upgrade, on a face
 * that is emptied and rebuilt by showPart. While the clock shows, setSecondsLeft changes its texts
 * in place, so passing time needs no rebuilding. The panel itself takes no payment and alters no
 * part: its buttons only call the actions it was given.
 */
#include "menus/garage/UpgradePanel.h"

#include "core/save/GameStates.h"
#include "menus/garage/KvCtrlMotorInfoBox.h"

namespace cliffhop {
namespace {

constexpr int kButtonDepth = 100;
constexpr float kItemSpacing = 75;

Ref<BitmapLabel> priceLabel(std::string_view text, Color color) {
    return labelIn(kSmallFont, text, {.anchor = anchor::kLeft, .scale = 1.3f, .color = color});
}

/// Moves fewer than three items toward the middle.
float itemRowShift(std::size_t items) {
    // buildCosts starts the row 70 left of the middle and steps by 75, which puts three items at
    // -70, 5 and 80. This moves a single item to -5 and a pair to -37 and 38.
    return items == 1 ? 65 : items == 2 ? 33 : 0;
}

} // namespace

// The contents go on face_ and not on the board itself, so showPart can clear them and keep the
// board. The face takes the board's size so that its centre can serve as the middle.
UpgradePanel::UpgradePanel(Actions actions) : actions_(std::move(actions)) {
    Node& board = *add(depotBoard());
    face_ = board.add(make<Node>());
    face_->setSize(board.size());
}

void UpgradePanel::showPart(const KvMotorUpgradeType& part) {
    face_->removeAllChildren();
    // Both labels were on the face that has just been emptied, so their pointers go too.
    // setSecondsLeft takes a null time_ to mean that no clock is showing.
    time_ = nullptr;
    priceLabel_ = nullptr;
    setVisible(!isFullyUpgraded(part));

    const KvMotorUpgradeData* level = nextLevel(part);
    if (!level)
        return;
    if (isUpgrading(part)) {
        // buildClock leaves its two labels blank and must run first; the next call fills them and
        // sets price_.
        buildClock();
        setSecondsLeft(secondsLeft(part));
    } else {
        buildCosts(*level);
    }
}

void UpgradePanel::buildClock() {
    const Vec2 middle = face_->size().center();
    face_->add(sprite("rs_title_clock.png"), middle + Vec2{10, 60});
    time_ = face_->add(figures(kNum20, "", {.color = {245, 47, 48}}), middle + Vec2{10, 25});
    face_->add(sprite("rs_clock_bg.png"), time_->position(), -1);
    face_->add(currencyIcon(Currency::Jewels, {.scale = 0.7f}), {middle.x - 5, 78});
    priceLabel_ = face_->add(priceLabel("", {130, 240, 48}), {middle.x + 15, 76});
    // The lambda reads price_ when it is pressed, so it passes on the price that setSecondsLeft
    // wrote last, not the one from when the button was made.
    face_->add(make<Menu>(), kButtonDepth)
        ->add(button("rs_btn_speed", [this] { actions_.finishNow(price_); }), {middle.x + 10, 25});
}

void UpgradePanel::setSecondsLeft(Timestamp seconds) {
    if (!time_)
        return;
    // With 3725 seconds left, the clock reads 01:02:05 and the price is 63, since the started
    // minute counts in full.
    price_ = finishNowPrice(seconds);
    time_->setText(formatText("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60));
    priceLabel_->setText(std::to_string(price_));
}

void UpgradePanel::buildCosts(const KvMotorUpgradeData& level) {
    const Vec2 middle = face_->size().center();
    const std::vector<Consumable> items = consumablesOf(level);
    Menu& itemMenu = *face_->add(make<Menu>(), {itemRowShift(items.size()), 0});

    bool anyMissing = false;
    Vec2 place = middle + Vec2{-70, 50};
    // The loop goes on after a shortfall, because each item needs its own button and count.
    for (const Consumable& item : items) {
        const std::optional<KvTagInfo> shortfall = shortfallOf(item);
        itemMenu.add(itemButton(item, shortfall), place);
        anyMissing |= shortfall.has_value();
        place.x += kItemSpacing;
    }

    // With anything missing, neither the prices nor the upgrade button is built. This agrees with
    // startUpgrade, which refuses a part whose items are not all there.
    if (anyMissing) {
        face_->add(sprite("rs_txt_noenougth.png"), {middle.x, 40});
        return;
    }
    addPrices(level);
    face_->add(make<Menu>(), kButtonDepth)->add(button("rs_btn_upgrade", actions_.upgrade), {middle.x, 17});
}

// The slot and the small buy button carry the same action and shortfall, so a tap on either asks
// for the same purchase. With 1 of 3 in the bag the plate reads 1/3. At 3/3 there is no buy
// button, and the slot passes on an empty shortfall.
Ref<MenuItem> UpgradePanel::itemButton(const Consumable& item, const std::optional<KvTagInfo>& shortfall) const {
    const auto pressed = std::bind_front(actions_.buyItems, shortfall);
    auto slot = button("rs_partitem_bg.png", "rs_partitem_bg.png", pressed);
    const Vec2 middle = slot->size().center();
    if (const auto icon = itemIcon(item.code, {.scale = 0.7f}))
        slot->add(icon, middle);

    Node* plate = slot->add(sprite("rs_part_numbg.png"), {middle.x, -5});
    const std::string count = formatText("%d/%d", states().getItemCountByCode(item.code), item.count);
    plate->add(labelIn(kSmallFont, count, {.maxWidth = plate->width() - 6}), plate->size().center());

    if (shortfall) {
        MenuItem* buy = slot->add(make<Menu>(), kButtonDepth)->add(button("rs_item_buy", pressed), {middle.x, -30});
        const Vec2 centre = buy->size().center();
        buy->add(currencyIcon(Currency::Jewels, {.scale = 0.4f}), {15, centre.y});
        buy->add(labelIn(kSmallFont, std::to_string(shortfall->price), {.scale = 1.1f}), centre + Vec2{5, -2});
    }
    return slot;
}

void UpgradePanel::addPrices(const KvMotorUpgradeData& level) {
    constexpr Color kGreen{135, 240, 48};
    // A level that costs both shows them side by side.
    const float apart = level.needCoins > 0 && level.needJewels > 0 ? 55 : 0;
    // On a face 300 wide, a single price is laid out around x 150, while coins and jewels together
    // go around 95 and 205.
    if (level.needCoins > 0) {
        const float x = face_->width() / 2 - apart;
        face_->add(currencyIcon(Currency::Coins, {.scale = 0.7f}), {x - 15, 67});
        face_->add(priceLabel(std::to_string(level.needCoins), kGreen), {x + 10, 64});
    }
    if (level.needJewels > 0) {
        const float x = face_->width() / 2 + apart;
        face_->add(currencyIcon(Currency::Jewels, {.scale = 0.7f}), {x - 15, 70});
        face_->add(priceLabel(std::to_string(level.needJewels), kGreen), {x, 67});
    }
}

} // namespace cliffhop
