/*
 * Turns a slider position into a number of items and shows what they would bring.
 * showSellDlgPage() sets the owned count and the price, on which every later slider event depends.
 * All changes of the amount go through setAmount(), which keeps the labels and the sell button in
 * step with it. Either button closes the dialog first and tells the delegate from the closing
 * callback.
 */
#include "menus/bag/KvSellDlgScene.h"

#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/dialogs/Widgets.h"
#include "engine/base/Log.h"
#include "engine/widgets/Slider.h"

namespace cliffhop {
namespace {

constexpr Color kCaptionColor{242, 207, 122};
constexpr Color kCoinsColor{130, 240, 48};

} // namespace

KvSellDlgScene::KvSellDlgScene(KvSellDlgDelegate* delegate) : delegate_(delegate) {
    Node& board = *setPanel(picture("com_bg_02.png"), size().center());
    const auto [width, height] = board.size();
    name_ = board.add(label("", {.maxWidth = 380}), {width / 2, height - 60});
    // The figures are placed by panel(), so the panel must be set before this.
    buildFigures();

    const auto slider =
        make<Slider>(frames().get("selldlg_slider_Track.png"), frames().get("sliderProgress.png"),
                     frames().get("selldlg_slider_Thumb.png"), [this](int percent) { sliderEvent(percent); });
    slider_ = board.add(slider, {width / 2, 126});

    Menu& menu = *board.add(make<Menu>(), 20);
    menu.add(button("bp_btn_close", [this] { btnClosePress(); }), {width - 30, height - 30});
    sell_ = menu.add(button("bp_btn_sell", [this] { btnSellItemsPress(); }), {width / 2, 60});
}

void KvSellDlgScene::buildFigures() {
    const float values = panel().height() / 2 + 15;
    const float captions = values + 38;
    const Look caption{.scale = 0.8f, .color = kCaptionColor, .maxWidth = 130};

    panel().add(sprite("selldlg_figures_bg.png"), {panel().width() / 2, (values + captions) / 2});
    panel().add(label(tr("items_singalPrice"), caption), {95, captions});
    panel().add(label(tr("items_count"), caption), {265, captions});
    panel().add(label(tr("selDlg_getcoins"), caption), {445, captions});
    priceLabel_ = panel().add(label(""), {95, values});
    amountLabel_ = panel().add(label(""), {275, values});
    coinsLabel_ = panel().add(label("", {.color = kCoinsColor}), {455, values});
}

void KvSellDlgScene::showSellDlgPage(const KvMotorPart& stack) {
    const int code = stack.code;
    const KvMotorPartInfoData* item = app().getMotoPartInfoDataByCode(code);
    // A count below 1 must stop here, since the slider's start is found by dividing by it.
    if (!item || stack.getItemCount() < 1)
        return;
    owned_ = stack.getItemCount();
    price_ = item->price;
    name_->setText(tr(item->name, code));
    priceLabel_->setText(std::to_string(price_));
    slider_->setPercent(100 / owned_);
    logLine(formatText("default percent is %d", slider_->percent()));
    // The amount is set directly because the percentage does not always convert back. With 3 owned
    // the slider stands at 33, and 33 * 3 / 100 rounds down to 0.
    setAmount(1);
    open();
}

void KvSellDlgScene::sliderEvent(int percent) {
    // A finger that was on the slider before the dialog began to close must not change the sale.
    if (!isOpen())
        return;
    // This rounds down, so only 100 percent gives the whole stack. With 7 owned, 50 percent gives
    // 3 and 10 percent gives 0, for which setAmount() disables the sell button.
    setAmount(percent * owned_ / 100);
    logLine(formatText("curPercent is:%d", percent));
    logLine(formatText("cur sell num is:%d", amount_));
}

void KvSellDlgScene::setAmount(int amount) {
    amount_ = amount;
    amountLabel_->setText(std::to_string(amount));
    coinsLabel_->setText(std::to_string(amount * price_));
    sell_->setEnabled(amount > 0);
    sell_->setOpacity(amount > 0 ? 255 : 99);
}

void KvSellDlgScene::btnClosePress() {
    close([this] {
        if (delegate_)
            delegate_->SellDlgDismissed();
    });
}

void KvSellDlgScene::btnSellItemsPress() {
    close([this] {
        // The amount is read when the animation ends. It is still the one that was shown at the
        // press, because sliderEvent() ignores a dialog that is closing.
        if (delegate_)
            delegate_->SellDlgSellPress(amount_);
    });
}

} // namespace cliffhop
