/*
 * Runs the store's panel, where coins are bought with jewels and exchange codes are redeemed. The
 * constructor builds the whole panel and opens it, so creating the scene is enough to show it. A
 * purchase is settled at the press, but a code takes several steps: input dialog, query, reply,
 * and then a reward that waits in pendingReward_. A timer that ticks once a second hands the
 * reward out, and leaving the scene does so too if it is still waiting.
 */
#include "menus/store/KvStoreScene.h"

#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "engine/text/Utf8.h"
#include "menus/store/ExchangeCode.h"
#include "menus/widgets/KvCtlGemsBox.h"
#include "menus/widgets/KvCtlMoneyBox.h"
#include "menus/widgets/PagedList.h"
#include "network/NamesAndCodes.h"

namespace cliffhop {
namespace {

constexpr std::string_view kSheet = "UIStoreScene.plist";
constexpr int kShade = 133;
constexpr int kPages = 3;
constexpr float kPageHeight = 396;
// Three rows of 132 make up one page of 396.
constexpr float kRowPitch = 132;
constexpr Color kCoinsColor{254, 252, 159};

} // namespace

KvStoreScene::KvStoreScene() : ModalPanel(kShade) {
    frames().addSheet(kSheet);
    Node& board = *setPanel(picture("com_bg_01.png"), size().center() - Vec2{0, 10}, 2);
    board.add(localSprite("st_shop_front"), {594, 250});
    board.add(sprite("st_title_gir.png", {.anchor = anchor::kRight}), {board.width() + 90, 40}, 10);
    board.add(localPicture("st_title_tip", {.anchor = anchor::kBottom}), {board.width() / 2, -48}, 30);

    Menu& menu = *board.add(make<Menu>(), 20);
    buildHeader(menu);
    initCoinsLayer(menu);

    input_ = add(KvTextInputDlg::create(this), 101);
    // The input dialog keeps a code from being too long; sendExchangeCode tests for one that is
    // too short.
    input_->maxInputLen = kLongestExchangeCode;
    input_->acceptsCharacter = isExchangeCodeCharacter;
    // The dialog lies above the input box, and has to exist before the store opens, because the
    // timer and the buttons use it without a null test.
    dialog_ = add(KvCommonDlgs::create(), 200);
    ShowStoreScene();
}

void KvStoreScene::buildHeader(Menu& menu) {
    const auto [width, height] = panel().size();
    panel().add(sprite("st_page_title.png"), {75, height - 20});

    const auto addCounter = [this](const Ref<CurrencyBox>& counter, Vec2 place) {
        counter->setScale(0.8f);
        counter->setAddBtnVisible(false);
        panel().add(counter, place, 1);
    };
    addCounter(KvCtlMoneyBox::create(), {width - 570, height - 50});
    addCounter(KvCtlGemsBox::create(), {width - 390, height - 50});

    menu.add(button("st_btn_close", [this] { btnClosePress(); }), {width - 50, height - 35});
    menu.add(localButton("st_btn_gift_code", [this] { btnExchangePress(); }), {width - 200, height - 45});
}

void KvStoreScene::initCoinsLayer(Menu& menu) {
    const Vec2 middle = panel().size().center();
    const PagedList::Layout layout{
        .window = {0, 0, 370, 400}, .axis = PagedList::Axis::Vertical, .pageLength = kPageHeight, .overshoots = true};
    coinList_ = panel().add(make<PagedList>(layout), {34, 61});
    // Touches over the left half of the panel move the list, also outside its window.
    coinList_->setTouchArea([this](Vec2 world) {
        return Rect{0, 0, panel().width() / 2, panel().height()}.contains(panel().toLocal(world));
    });
    coinList_->setPageCount(kPages);
    coinList_->setArrows(menu.add(button("st_btn_pre", [this] { btnCoinsPrePress(); }), middle + Vec2{-205, 193}),
                         menu.add(button("st_btn_next", [this] { btnCoinsNextPress(); }), middle + Vec2{-205, -228}));

    Vec2 place{180, middle.y + 58};
    const auto& packs = tables().coinPacks;
    // The button gets the pack's index in the table, not its row. If pack 1 is not paid in jewels,
    // the second row shows pack 2 and must buy pack 2.
    for (std::size_t index = 0; index < packs.size(); ++index) {
        if (packs[index].priceKind != KvStoreItemInfo::kPaidInJewels)
            continue;
        Node& row = *coinList_->content().add(sprite("st_bg_item.png"), place);
        initCoinBoxInfo(row, packs[index], static_cast<int>(index));
        place.y -= kRowPitch;
    }
    // The loop has already stepped past the last row, so the end picture stands two pitches below
    // it.
    coinList_->content().add(localSprite("st_list_end"), place - Vec2{0, kRowPitch});
}

void KvStoreScene::initCoinBoxInfo(Node& row, const KvStoreItemInfo& pack, int index) {
    const float middle = row.height() / 2;
    const std::string coins = std::to_string(pack.coins);
    const std::string price = formatText("x%d", static_cast<int>(pack.price));

    row.add(sprite(pack.picture), {68, middle});
    row.add(sprite("st_coins_tag.png"), {225, middle + 20});
    row.add(label(coins, {.anchor = anchor::kRight, .scale = 0.7f, .color = kCoinsColor}), {205, middle + 20});
    row.add(sprite("st_jewels_tag.png", {.anchor = anchor::kLeft}), {130, middle - 15});
    row.add(label(price, {.anchor = anchor::kLeft, .scale = 0.7f}), {165, middle - 15});

    const auto buy = localButton("st_get_btn", [this, index] { btnGetCoinsPress(index); });
    row.add(make<Menu>(), 100)->add(buy, {row.width() - 50, middle})->setTag(index);
}

// A delegate that is also an Object is watched through a weak reference and reads as null once it
// is gone. Another kind of delegate is returned as it was set, so it has to outlive the scene or
// be replaced first.
KvStoreSceneDelegate* KvStoreScene::getDelegate() const {
    return delegateIsCounted_ && !countedDelegate_ ? nullptr : delegate_;
}

// The cast crosses from the delegate interface to Object and gives null when the delegate is not
// one. A null delegate therefore counts as unwatched, and getDelegate returns null.
void KvStoreScene::setDelegate(KvStoreSceneDelegate* delegate) {
    auto* counted = dynamic_cast<Object*>(delegate);
    delegate_ = delegate;
    countedDelegate_ = counted;
    delegateIsCounted_ = counted != nullptr;
}

void KvStoreScene::onEnter() {
    every("onSecondEvent", 1, [this](float) { onSecondEvent(); });
}

// The requests are cancelled because their callback holds a bare pointer to this scene. The
// registration is cleared only if it is still this scene's, so a store opened since then keeps its
// own.
void KvStoreScene::onExit() {
    stopTimer("onSecondEvent");
    cancelExchangeRequests();
    grantPendingReward();
    if (app().getRunningStoreScene() == this)
        app().setRunningStoreScene(nullptr);
}

void KvStoreScene::onSecondEvent() {
    grantPendingReward();
    if (isOpen())
        app().checkDailyCardTime(dialog_);
}

void KvStoreScene::ShowStoreScene() {
    open();
    app().setRunningStoreScene(this);
}

// A dialog that is open takes the first press, and the store closes on the next.
void KvStoreScene::btnClosePress() {
    playButtonSound();
    if (dialog_->isOpen())
        dialog_->hideDlg();
    else
        hideStoreScene();
}

void KvStoreScene::hideStoreScene() {
    close([this] { hideScene(); });
}

void KvStoreScene::hideScene() {
    // Leaving first settles a pending reward, so that the delegate sees it.
    removeFromParent();
    frames().removeSheet(kSheet);
    if (auto* delegate = getDelegate())
        delegate->StoreSceneDismissed();
}

void KvStoreScene::btnCoinsPrePress() {
    playButtonSound();
    coinList_->flipToItemPage(coinList_->page() - 1);
}

void KvStoreScene::btnCoinsNextPress() {
    playButtonSound();
    coinList_->flipToItemPage(coinList_->page() + 1);
}

void KvStoreScene::btnGetCoinsPress(int index) {
    // A finger may have been on the button since before the panel began to close.
    if (!isOpen())
        return;
    playButtonSound();
    const KvStoreItemInfo& pack = tables().coinPacks[static_cast<std::size_t>(index)];
    // A price equal to the jewels in hand passes: with 50 jewels a pack for 50 is sold and one for
    // 51 is not.
    if (pack.price > static_cast<float>(states().getDiamond())) {
        dialog_->showAlertInfo(tr("lw_alert_noenough_gems"));
        return;
    }
    states().deleteDiamond(static_cast<int>(pack.price), Spending::CoinPack);
    if (pack.rewardKind != item_code::kCoins)
        return;

    const int coins = pack.coins;
    states().addMoney(coins);
    // The running total stops at its limit instead of overflowing.
    states().setSumGetCoinsByStore(saturatingAdd(states().getSumGetCoinsByStore(), coins));
    dialog_->showPopupInfoStr(item_code::kCoins, coins);
    app().trackEventWithParams("jewels_cost", pack.price, formatText("cost_on=buy_coins,cost_tag=%d", coins));
}

void KvStoreScene::btnExchangePress() {
    playButtonSound();
    input_->showInputDlg(tr("rs_txt_exchangecode"));
}

// Closing the dialog without OK sends nothing. The text is cleared either way, so the next input
// starts empty.
void KvStoreScene::txtInputDlgDismissed() {
    if (input_->curDlgResult == KvTextInputDlg::kOk && isOpen())
        sendExchangeCode(input_->getInputedText());
    input_->setDefaultText("");
}

void KvStoreScene::sendExchangeCode(const std::string& code) {
    // Characters are counted, not bytes: nine characters of two bytes each are 18 bytes and still
    // too short. cmp_less compares the two counts correctly even if one is unsigned.
    if (std::cmp_less(characterCount(code), kShortestExchangeCode)) {
        dialog_->showAlertInfo(tr("rs_txt_incorrect_info"));
        return;
    }
    dialog_->showLoadingBox(tr("rs_using_exchangecode_code"));
    // The code is copied into the callback, as it is needed again to confirm it after the reply.
    queryExchangeCode(code, [this, code](const ExchangeReply& reply) { onExchangeCodeCallback(code, reply); });
}

void KvStoreScene::onExchangeCodeCallback(const std::string& code, const ExchangeReply& reply) {
    // Unconfirmed, the code stays good for another time.
    if (!isOpen())
        return;
    // Takes down the loading box before the verdict is shown.
    dialog_->hideDlg();
    switch (reply.verdict) {
    case ExchangeReply::Verdict::Failed: dialog_->showAlertInfo(tr("rs_exchangecode_failed")); break;
    case ExchangeReply::Verdict::Refused: dialog_->showAlertInfo(tr("rs_invalid_code")); break;
    case ExchangeReply::Verdict::Accepted:
        // A reward from an earlier code may still be waiting for the timer, and the assignment
        // below would overwrite it.
        grantPendingReward();
        pendingReward_ = reply.reward;
        confirmExchangeCode(code);
        break;
    }
}

// The field is emptied before the reward is granted, so a further call finds nothing and cannot
// grant it twice. An accepted code without a reward ends at the empty test.
void KvStoreScene::grantPendingReward() {
    const std::string reward = std::exchange(pendingReward_, {});
    if (reward.empty())
        return;
    states().addItemByCmd(reward);
    // The popup needs a scene that is running; the reward is granted and saved without it.
    if (isRunning())
        dialog_->showPopUpInfoByCmd(reward);
    states().FlushGameData();
}

} // namespace cliffhop
