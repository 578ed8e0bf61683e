/*
 * Shows one drawn gift bag with its contents and price, and sells it. Opening registers the panel
 * with the application and then draws a bag; without a bag that can be shown, the panel goes away
 * again. The buy button keeps a reference to the bag's record in the game tables, so that record
 * must stay in place while the panel shows. Closing, whether by purchase or by button, ends in
 * hideScene, which unregisters and removes the panel.
 */
#include "menus/store/KvGiftBagScene.h"

#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/tables/RoleRecords.h"
#include "menus/store/GiftBagRules.h"
#include "menus/store/OpenStore.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr Color kCountColor{255, 85, 32};
constexpr Color kItemNameColor{255, 0, 55};

/// The x from which the items are placed.
float leftMargin(const Node& panel) {
    return std::trunc(panel.width() / 2 - 150);
}

/// Where an item bag shows one of its items, from the left margin.
Vec2 itemPlace(std::size_t index, std::size_t items) {
    if (items < 3)
        return {index == 0 ? 70.0f : 235.0f, 360};
    if (index < 2)
        return {index == 0 ? 90.0f : 235.0f, 300};
    return Vec2{165, 385} + Vec2{90, 100} * static_cast<float>(index - 2);
}

bool isKnown(const KvGiftItemInfo& item) {
    return app().getMotoPartInfoDataByCode(item.code) != nullptr;
}

} // namespace

KvGiftBagScene::KvGiftBagScene() {
    frames().addSheet("UIGiftScene.plist");
    Node& board = *setPanel(localPicture("gf_bg"), size().center());
    board.add(make<Menu>(), 20)
        ->add(button("gf_btn_close", [this] { btnClosePress(); }), {board.width() - 130, board.height() - 130});
}

void KvGiftBagScene::showGiftBagScene(KvCommonDlgs* ownerDialog) {
    app().setCurGiftBag(this);
    ownerDialog_ = ownerDialog;
    open();
    if (!updateGiftInfo())
        hideScene();
}

bool KvGiftBagScene::updateGiftInfo() {
    KvGiftbagInfo* gift = pickGiftBag();
    // showItemBag reads the name of each item without a null test, so one unknown code rejects the
    // whole bag here.
    if (!gift || !std::ranges::all_of(giftItems(*gift), isKnown))
        return false;

    if (giftMotor(*gift))
        showMotorBag(*gift);
    else
        showItemBag(*gift);
    showPrices(*gift);
    return true;
}

// Needs a bag for which giftMotor is not null, which updateGiftInfo has tested.
void KvGiftBagScene::showMotorBag(const KvGiftbagInfo& gift) {
    const KvMotorModel& motor = *giftMotor(gift);
    Node& bike = *panel().add(sprite(motor.smallPicture, {.scale = 1.8f}), {panel().width() / 2 + 15, 400});
    bike.add(label(tr(motor.name), {.scale = 0.6f, .color = kCountColor}), {bike.width() / 2 + 5, bike.height() - 10},
             10);

    Vec2 place{leftMargin(panel()), 300};
    for (const auto [code, count] : giftItems(gift)) {
        // The step comes before the placing, so the first icon stands 110 to the right of the
        // margin.
        place.x += 110;
        const Node& icon = *panel().add(itemIcon(code, {.scale = 0.7f}), place);
        panel().add(label(formatText("x%d", count), {.color = kCountColor}), place + Vec2{icon.width() / 2 + 20, 0});
    }
}

void KvGiftBagScene::showItemBag(const KvGiftbagInfo& gift) {
    for (std::size_t index = 0; index < gift.items.size(); ++index) {
        const auto [code, count] = gift.items[index];
        const Vec2 place = Vec2{leftMargin(panel()), 0} + itemPlace(index, gift.items.size());
        const std::string name = tr(app().getMotoPartInfoDataByCode(code)->name);

        Node& icon = *panel().add(itemIcon(code), place);
        icon.add(label(name, {.scale = 0.7f, .color = kItemNameColor, .maxWidth = 140}),
                 {icon.width() / 2, icon.height() + 10});
        panel().add(label(formatText("x%d", count), {.anchor = anchor::kLeft, .color = kCountColor}),
                    place + Vec2{icon.width() / 2 + 5, 0});
    }
}

// The former price is shown beside a jewel with a sprite laid over it, and the price that is
// charged stands on the button.
void KvGiftBagScene::showPrices(KvGiftbagInfo& gift) {
    const float middle = panel().width() / 2;

    const int formerPrice = gift.formerPrice;
    Node& jewel = *panel().add(currencyIcon(Currency::Jewels), {middle, 200});
    jewel.add(label(formatText("x%d", formerPrice), {.anchor = anchor::kLeft}), {40, jewel.height() / 2});
    panel().add(sprite("gf_title_x.png"), {middle + 10, 200});

    Menu& menu = *panel().add(make<Menu>(), 20);
    Node& buy = *menu.add(button("gf_btn_buy", [this, &gift] { btnBuyPress(gift); }), {middle + 22, 95});
    buy.setTag(gift.code);
    buy.add(currencyIcon(Currency::Jewels), {55, buy.height() / 2});
    buy.add(label(std::to_string(gift.price)), {buy.width() / 2 + 15, buy.height() / 2});
}

void KvGiftBagScene::btnBuyPress(KvGiftbagInfo& gift) {
    // A finger may have been on the button since before the panel began to close.
    if (!isOpen())
        return;
    playButtonSound();
    // When the jewels are short the bag stays on offer, and the owner's dialog, if it still
    // exists, asks about the store.
    if (buyGiftBag(gift)) {
        announce(gift);
        hideGiftScene();
    } else if (ownerDialog_) {
        askToOpenStore(*ownerDialog_, Currency::Jewels);
    }
}

// Runs after the purchase, yet still names the motorbike, because giftMotor ignores whether it is
// unlocked.
void KvGiftBagScene::announce(const KvGiftbagInfo& gift) {
    if (!ownerDialog_)
        return;
    if (const KvMotorModel* motor = giftMotor(gift))
        ownerDialog_->showPopupInfoStr(tr(motor->name));
    for (const auto [code, count] : giftItems(gift))
        ownerDialog_->showPopupInfoStr(code, count);
}

void KvGiftBagScene::btnClosePress() {
    playButtonSound();
    hideGiftScene();
}

void KvGiftBagScene::hideGiftScene() {
    close([this] { hideScene(); });
}

// Removal comes last, since it may release the panel.
void KvGiftBagScene::hideScene() {
    unregister();
    closeAtOnce();
    removeFromParent();
}

void KvGiftBagScene::onExit() {
    unregister();
}

// Called from both hideScene and onExit. The comparison makes the second call do nothing and
// leaves a newer panel's registration alone.
void KvGiftBagScene::unregister() {
    if (app().getCurGiftBag() == this)
        app().setCurGiftBag(nullptr);
}

} // namespace cliffhop
