/*
 * Shows the gas, counts down to the next unit and sells a refill. Each update first grants what
 * gasDue() finds, then draws the result. The + button starts a chain through one dialog box: a yes
 * to the offer leads to refill(), which either exchanges jewels or asks about the store with the
 * same box, and both answers arrive in commonDlgDismissed(). When the store closes after that
 * question, the offer is made again.
 */
#include "menus/widgets/KvCtlGasBox.h"

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/save/GameStates.h"
#include "menus/widgets/CurrencyBox.h"
#include "menus/widgets/GasRegeneration.h"

namespace cliffhop {
namespace {

constexpr Vec2 kCountAlone{-5, 0};
constexpr Vec2 kCountOverTimer{-5, 8};
constexpr Vec2 kTimerPlace{-5, -12};

// Zero or less means full: 12 units in a tank of 10 give -2.
int missingGas() {
    return states().getMaxGas() - states().getCurGas();
}

} // namespace

KvCtlGasBox::KvCtlGasBox()
    : timer_(add(figures(kNum20, "0", {.scale = 0.8f, .color = {135, 207, 255}}), kTimerPlace, 1)),
      count_(add(figures(kNum20, "0"), 1)),
      dialog_(add(KvCommonDlgs::create(this), 100)) {
    addCounterFace(*this, sprite("common_icon_gas.png"), [this] { btnAddCallback(); });
    updateGasBox();
}

void KvCtlGasBox::onEnter() {
    every("onSecondEvent", 1, [this](float) { updateGasBox(); });
}

void KvCtlGasBox::onExit() {
    stopTimer("onSecondEvent");
}

void KvCtlGasBox::updateGasBox() {
    const bool filling = missingGas() > 0;
    // gasDue() expects a tank that is not full, so regenerate() is called only here. The count
    // below is read after it and includes the units just granted.
    if (filling) {
        const int secondsLeft = regenerate();
        timer_->setText(formatText("%02d:%02d", secondsLeft / 60, secondsLeft % 60));
    }
    timer_->setVisible(filling);
    count_->setPosition(filling ? kCountOverTimer : kCountAlone);
    count_->setText(formatText("%d;%d", states().getCurGas(), states().getMaxGas()));
}

/// Returns the seconds until the next unit.
int KvCtlGasBox::regenerate() {
    const Timestamp now = DateTime().seconds();
    const GasGrant due = gasDue(now - states().getLastBonusTime(), config().getFuelBonusTime());
    if (due.units > 0) {
        // The clock restarts at the present moment, not at the moment the last unit fell due, so a
        // started period is not carried over.
        states().setLastBonusTime(now);
        // After a long absence the units may be near the largest int, where a plain sum would
        // overflow.
        app().setGas(saturatingAdd(states().getCurGas(), due.units));
    }
    return due.secondsLeft;
}

void KvCtlGasBox::btnAddCallback() {
    playButtonSound();
    // The dialog box covers the window, wherever the counter has been put by now.
    dialog_->setPosition(toLocal({0, 0}));
    if (missingGas() < 1)
        dialog_->showAlertInfo(tr("rs_full_gas"));
    else
        dialog_->showJewelOffer(tr("rs_ask_confirm_gas"), missingGas(), Ask::RefillGas);
}

void KvCtlGasBox::commonDlgDismissed() {
    if (dialog_->saidYesTo(Ask::RefillGas))
        refill();
    else
        openStoreIfAgreed(*dialog_, this);
}

void KvCtlGasBox::refill() {
    // A single jewel is enough to go on to the exchange; the store is suggested only when there
    // are none.
    if (states().getDiamond() > 0) {
        app().exchangeGas();
        return;
    }
    storeAsked_ = true;
    askToOpenStore(*dialog_, Currency::Jewels);
}

// Goes through the + button's path again, so the missing gas is counted afresh, and a tank that
// has filled meanwhile gets the message that it is full.
void KvCtlGasBox::StoreSceneDismissed() {
    if (storeAsked_)
        btnAddCallback();
}

} // namespace cliffhop
