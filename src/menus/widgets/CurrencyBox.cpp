/*
 * Polls one balance, draws it in short form and floats each change. The constructor, the timer and
 * the closing store all go through updateCurMoney(), which compares the balance with shown_, the
 * amount last drawn. The counter never changes the balance itself.
 */
#include "menus/widgets/CurrencyBox.h"

#include "core/base/Format.h"
#include "core/save/GameStates.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr float kFiguresRoom = 100;
constexpr Vec2 kFloatDistance{0, 50};
constexpr int kFloatOpacity = 199;
constexpr int kFloatDepth = 9;

} // namespace

// Division drops the rest, so 1,999,999 becomes "1999?". Both limits are exclusive: 1,000,000 is
// still written in full, and 1,000,000,001 is the first amount written in millions, as "1000@".
std::string counterText(int amount) {
    if (amount > 1'000'000'000)
        return formatText("%d@", amount / 1'000'000);
    if (amount > 1'000'000)
        return formatText("%d?", amount / 1000);
    return formatText("%d", amount);
}

// Icon and button are placed from the capsule's ends, 30 in from the left and 28 from the right,
// so they follow the width of its picture.
MenuItem* addCounterFace(Node& counter, const Ref<Sprite>& icon, std::function<void()> plusPressed) {
    const float half = counter.add(sprite("common_boxpanel_bg0.png"))->width() / 2;
    counter.add(icon, {30 - half, 0}, 3);
    return counter.add(make<Menu>(), 3)->add(button("common_moneybox_btnplus", std::move(plusPressed)), {half - 28, 0});
}

// balance() reads style_, so style_ must stay declared before shown_. As shown_ starts at the
// balance, the forced update draws the figures without floating a gain.
CurrencyBox::CurrencyBox(const Style& style)
    : style_(style),
      shown_(balance()),
      plus_(addCounterFace(*this, currencyIcon(style.currency), [this] { btnAddCallback(); })),
      figures_(add(figures(kNum24, "0"), {style.figuresX, 0}, 1)) {
    updateCurMoney(true);
}

void CurrencyBox::onEnter() {
    every("onSecondEvent", 1, [this](float) { updateCurMoney(); });
}

void CurrencyBox::onExit() {
    stopTimer("onSecondEvent");
}

int CurrencyBox::balance() const {
    return style_.currency == Currency::Coins ? states().getMoney() : states().getDiamond();
}

void CurrencyBox::updateCurMoney(bool force) {
    const int amount = balance();
    if (force || amount != shown_) {
        figures_->setText(counterText(amount));
        // Must follow setText(), since the width is that of the new text. Figures 125 wide are
        // scaled to 0.8, and narrower ones than the room are never enlarged.
        figures_->setScale(std::min(1.0f, kFiguresRoom / figures_->width()));
    }
    if (amount > shown_)
        floatGain(amount - shown_);
    else if (amount < shown_)
        floatLoss(shown_ - amount);
    shown_ = amount;
}

// The gain starts clear, three times as large and 50 above the figures, then shrinks onto them. It
// removes itself once the longest of the joined actions, 0.8 seconds, is over.
void CurrencyBox::floatGain(int amount) {
    const Vec2 target = figures_->position();
    const auto gain = figures(kNum24, formatText("<%d", amount), {.scale = 3, .color = style_.gain, .opacity = 0});
    add(gain, target + kFloatDistance, kFloatDepth);
    gain->run(sequence(spawn(moveTo(0.8f, target), fadeTo(0.6f, kFloatOpacity), scaleTo(0.5f, 1)), removeSelf()));
}

void CurrencyBox::floatLoss(int amount) {
    const auto loss = figures(kNum24, formatText("=%d", amount), {.color = style_.loss, .opacity = kFloatOpacity});
    add(loss, figures_->position(), kFloatDepth);
    loss->run(sequence(spawn(moveBy(0.8f, kFloatDistance), fadeTo(0.8f, 0), scaleTo(0.5f, 3)), removeSelf()));
}

void CurrencyBox::btnAddCallback() {
    playButtonSound();
    openStore(this);
}

} // namespace cliffhop
