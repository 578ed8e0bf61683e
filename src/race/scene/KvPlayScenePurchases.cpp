// What jewels buy in a race: nitro, gas and one more life; and the way to the store and back when they are short.
#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/app/SpendJewels.h"
#include "core/save/GameStates.h"
#include "race/play/KvPlayLayer.h"
#include "race/results/StageRules.h"
#include "race/scene/KvPlayScene.h"

namespace cliffhop {
namespace {

// A race's first continue costs 20 jewels and each later one 50; continuePrice() picks between
// them by continueBought_.
constexpr int kFirstContinuePrice = 20;
constexpr int kLaterContinuePrice = 50;

} // namespace

// Nitro.

void KvPlayScene::menuNOBoostBtnCallback() {
    // A finger that was on the button before a pause can still be lifted during it.
    if (state_ != State::Racing || !playLayer_ || playLayer_->isPaused())
        return;
    // The stock isn't lowered here. That happens in onPlayerStartNOBoost, once a boost with
    // NitroSource::Control has begun.
    if (states().getNOBoost() > 0)
        playLayer_->controlNOBoost();
    else
        offerNitro();
}

// Boosts from any other source leave the saved stock alone.
void KvPlayScene::onPlayerStartNOBoost(NitroSource source) {
    if (source != NitroSource::Control)
        return;
    states().setNOBoost(states().getNOBoost() - 1);
    updateNOBoostNum();
}

void KvPlayScene::updateNOBoostNum() {
    // A hidden counter isn't refreshed, so whoever shows it must call this afterwards or it keeps
    // its old number.
    if (!nitro_->isVisible())
        return;
    nitroCount_->setText(formatText(":%d", states().getNOBoost()));
    // A blush left from an earlier call at zero would otherwise go on changing the colour after
    // the stock is filled.
    nitro_->stopAllActions();
    if (states().getNOBoost() > 0)
        nitro_->setColor(kWhite);
    else
        nitro_->run(blush());
}

void KvPlayScene::offerNitro() {
    Node& content = dialog_->showCustomDlg(DlgBackground::Plain,
                                           {KvCustomDlgCmd::named("dialog_btn_blank", KvCommonDlgs::kYes, {0, -70}),
                                            KvCustomDlgCmd::named("dialog_btn_close", KvCommonDlgs::kNo, {200, 140})},
                                           Tag::BuyNitro);
    const Node& bottle = *content.add(sprite("play_btn_noboost.png"), {-36, 30});
    content.add(label(formatText("x %d", config().getN2OBoostExchangeCount()), {.anchor = anchor::kLeft}),
                bottle.position() + Vec2{50, 0});
    // The blank button carries no price of its own, so the price is drawn at the button's height,
    // y -70.
    addPrice(content, Currency::Jewels, config().getN2OBoostPrice(), {-36, -70}, 9);
    playLayer_->execPause();
}

// The resume comes before any decision, because offerNitro paused the race and each answer, even a
// refusal, has to undo that.
void KvPlayScene::nitroOfferAnswered(bool accepted) {
    playLayer_->execResume();
    if (!accepted)
        return;
    const int price = config().getN2OBoostPrice();
    if (states().getDiamond() < price)
        return openStorScene(Errand::Nitro);

    const int count = config().getN2OBoostExchangeCount();
    spendJewels(price, Spending::Other, "buy_n2o", count);
    states().setNOBoost(saturatingAdd(states().getNOBoost(), count));
    // Flushed only after both the payment and the new stock are set, so the save holds the two
    // together.
    states().FlushGameData();
    updateNOBoostNum();
}

// Gas.

void KvPlayScene::refillGas() {
    // One jewel is enough to go on to exchangeGas; the gas price itself isn't compared here.
    if (states().getDiamond() > 0)
        app().exchangeGas();
    else
        askToOpenStore(*dialog_, Currency::Jewels, Tag::JewelsForGas);
}

// One more life in a multiplayer race.

int KvPlayScene::continuePrice() const {
    return continueBought_ ? kLaterContinuePrice : kFirstContinuePrice;
}

// `joined` changes only the tag, which keeps the two kinds of race apart when the answer arrives.
void KvPlayScene::askSustainLife(bool joined) {
    dialog_->showJewelOffer(tr("rs_ask_sustainlife"), continuePrice(),
                            joined ? Tag::ContinueJoined : Tag::ContinueCreated);
}

// At a price of 20, a player with 20 jewels is sent to the store, while one with 21 can buy.
void KvPlayScene::continueOfferAnswered(bool accepted, bool joined) {
    if (!accepted)
        return giveUpChallenge(joined);
    // Unlike any other purchase, a continue never takes the last jewel.
    if (states().getDiamond() <= continuePrice())
        return askToOpenStore(*dialog_, Currency::Jewels, joined ? Tag::JewelsForJoined : Tag::JewelsForCreated);

    spendJewels(continuePrice(), Spending::Other, joined ? "sustainlife_challenge" : "sustainlife_create",
                currentStageCode());
    // Set after the payment, since continuePrice() reads it: set earlier, the first continue would
    // cost 50.
    continueBought_ = true;
    app().lifeCount = 1;
    restartGame(Run::Ride);
}

void KvPlayScene::giveUpChallenge(bool joined) {
    if (joined)
        startSubmitJoinGameResult();
    else
        showCreateOverDlg(kNoFinishTime);
}

// The store.

void KvPlayScene::openStorScene(Errand errand) {
    // Remembered until StoreSceneDismissed, which takes up the interrupted purchase again.
    errand_ = errand;
    openStore(this);
}

void KvPlayScene::StoreSceneDismissed() {
    // The errand is cleared before it is handled, so it is taken up once only, and a new one set
    // by a handler isn't wiped.
    switch (std::exchange(errand_, Errand::None)) {
    case Errand::Nitro: return menuNOBoostBtnCallback();
    case Errand::Gas: return app().exchangeGas();
    // The kept result and time are judged again, which brings back the offer to retry.
    case Errand::MatchRetry: return showTmtGameResult();
    // The errand doesn't record the kind of race, so it is read again from the game mode.
    case Errand::Continue: return askSustainLife(app().getGameMode() == GameMode::MultiJoin);
    case Errand::None: return;
    }
}

} // namespace cliffhop
