/*
 * Grows and fades a message in from its lower-right corner, and shrinks it away when the player
 * closes it. One box serves for repeated messages: it is built hidden, and announce() replaces the
 * text and starts again from the small, transparent state.
 */
#include "menus/home/ResultMessageBox.h"

#include "core/dialogs/Widgets.h"

namespace cliffhop {
namespace {
constexpr float kSmall = 0.4f;
}

ResultMessageBox::ResultMessageBox(std::function<void(Node&)> viewPressed) {
    setFrame("ms_msgbox_bg.png");
    setAnchor(anchor::kBottomRight);
    setVisible(false);
    // It lies over the mode buttons, which must not be pressed through it.
    listen(TouchListener{.covers = [this](Vec2 world) { return containsWorldPoint(world); }, .swallows = true});

    add(sprite("ms_msgbox_title.png"), {width() / 2, 352});
    text_ = add(paragraph("", {340, 290}, HAlign::Left, VAlign::Top, {.anchor = anchor::kTop, .scale = 0.8f}),
                {width() / 2, 320});

    Menu& menu = *add(make<Menu>());
    menu.add(button("ms_btn_viewrpt", nullptr), {118, 48})->setCallback(std::move(viewPressed));
    menu.add(button("ms_btn_closemsgbox", [this] { btnCloseGameMsg(); }), {width() - 94, 48});
}

void ResultMessageBox::announce(std::string_view text) {
    text_->setText(text);
    setVisible(true);
    setOpacity(0);
    setScale(kSmall);
    // Cancels a close that is still running, whose last step would hide the new message.
    stopAllActions();
    run(spawn(scaleTo(0.3f, 1), fadeIn(0.3f)));
}

void ResultMessageBox::btnCloseGameMsg() {
    playButtonSound();
    closeMultiGameMsgBox();
}

void ResultMessageBox::closeMultiGameMsgBox() {
    stopAllActions();
    // hide() waits for both effects, so the box stays visible while it shrinks.
    run(sequence(spawn(scaleTo(0.2f, kSmall), fadeOut(0.2f)), hide()));
}

} // namespace cliffhop
