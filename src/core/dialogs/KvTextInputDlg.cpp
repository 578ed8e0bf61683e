/*
 * Asks for a line of text on a panel whose field reports to this class through four hooks. A tap
 * on the field attaches the keyboard and a tap elsewhere detaches it; the hooks then clear,
 * filter, trim and animate the text. Both buttons go through answer(), which stores the result and
 * starts the closing, and the delegate is told once the panel has gone. It can then read
 * curDlgResult and getInputedText().
 */
#include "core/dialogs/KvTextInputDlg.h"

#include "core/dialogs/Widgets.h"
#include "engine/render/NineSlice.h"
#include "engine/text/TextField.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cstdlib>

namespace cliffhop {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr Vec2 kFieldPlace{-120, -40};
constexpr Size kFieldSize{480, 50};
constexpr Color kInk{33, 33, 99};

/// A flying copy of what was typed or deleted. The game's font has only the characters that its own texts use.
Ref<BitmapLabel> flyingText(std::string_view text, const Look& look) {
    // Each byte of a character beyond ASCII falls outside this range, whether char is signed or
    // not, so such text flies as an empty label.
    const bool printable = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
    return label(printable ? text : "", look);
}

} // namespace

KvTextInputDlg::KvTextInputDlg(KvTextInputDlgDelegate* delegate) : delegate_(delegate) {
    Node& box = *setPanel(make<Node>(), {width() / 2, height() - 160});
    // Half the size of the picture, used as its top right corner as seen from the panel's origin;
    // the buttons and the title are placed from it.
    const Vec2 corner = box.add(picture("com_bg_03.png"))->size().center();

    Menu& menu = *box.add(make<Menu>(), 1);
    menu.add(localButton("dialog_btn_ok", [this] { answer(kOk); }), {corner.x - 150, -40});
    menu.add(button("dialog_btn_close", [this] { btnClosePress(); }), corner - Vec2{70, 30});

    const Look titleLook{.anchor = anchor::kLeft, .color = {243, 233, 255}, .maxWidth = 2 * corner.x - 160};
    title_ = box.add(label("", titleLook), {-corner.x + 50, corner.y - 80});
    buildField(box);

    listen(TouchListener{.ended = [this](const Touch& touch) { onTap(touch); }, .swallows = true});
}

void KvTextInputDlg::buildField(Node& box) {
    box.add(NineSlice::fromFrame("dialog_input_blank_bg.png", {5, 5, 50, 50}), kFieldPlace)->setSize(kFieldSize);
    // The area that takes taps reaches 20 beyond the field above and below: x from -360 to 120 and
    // y from -85 to 5, in the panel's coordinates.
    fieldArea_ = {kFieldPlace.x - kFieldSize.width / 2, kFieldPlace.y - kFieldSize.height / 2 - 20, kFieldSize.width,
                  kFieldSize.height + 40};

    field_ = box.add(make<TextField>("fonts/fontArialRd.ttf", 28), kFieldPlace);
    field_->setFallbackFont(tr("font_black28_1"));
    field_->setColor(kInk);
    field_->setHooks({
        .attached = [this] { onAttached(); },
        .detached = [this] { onDetached(); },
        .inserting = [this](std::string_view text) { return onInserting(text); },
        .deleting = [this](std::string_view text) { onDeleting(text); },
    });
}

void KvTextInputDlg::showInputDlg(std::string_view title) {
    curDlgResult = kClosed;
    title_->setText(title);
    // The entrance grows and fades in from here, so both must be zero before open() runs it.
    panel().setOpacity(0);
    panel().setScale(0);
    open(spawn(popIn(kFadeSeconds), fadeIn(kFadeSeconds)));
}

void KvTextInputDlg::hideDlg() {
    field_->detachKeyboard();
    // close() does nothing unless the panel is open, so a second call during the exit does not
    // tell the delegate twice.
    close(spawn(scaleTo(kFadeSeconds, 0), fadeOut(kFadeSeconds)), [this] {
        if (delegate_)
            delegate_->txtInputDlgDismissed();
    });
}

void KvTextInputDlg::btnClosePress() {
    answer(kClosed);
}

void KvTextInputDlg::answer(int result) {
    if (!isOpen())
        return;
    playButtonSound();
    curDlgResult = result;
    hideDlg();
}

void KvTextInputDlg::setDefaultText(std::string_view text) {
    field_->setText(text);
}

// Cuts by characters, not bytes, and writes the result back, so the field shows just what the
// owner receives. With a limit of 8, a default text of ten characters loses its last two.
std::string KvTextInputDlg::getInputedText() {
    std::string text(firstCharacters(field_->text(), static_cast<std::size_t>(maxInputLen)));
    field_->setText(text);
    return text;
}

void KvTextInputDlg::onTap(const Touch& touch) {
    // A touch that wandered is no tap. The fraction is dropped first, so a move of 10.9 still
    // counts and one of 11 does not.
    const Vec2 moved = touch.position - touch.start;
    if (isOpen() && std::abs(std::trunc(moved.x)) <= 10 && std::abs(std::trunc(moved.y)) <= 10)
        onClickTrackNode(fieldArea_.contains(panel().toLocal(touch.position)));
}

void KvTextInputDlg::onClickTrackNode(bool inField) {
    if (inField)
        field_->attachKeyboard();
    else
        field_->detachKeyboard();
}

void KvTextInputDlg::onAttached() {
    // Typing starts from an empty field: a default text survives only if the field is never
    // tapped.
    field_->setText("");
    field_->run(repeatForever(sequence(delay(0.5f), fadeTo(0.3f, 99), fadeTo(0.3f, 255))));
}

void KvTextInputDlg::onDetached() {
    // Called for its trimming; the returned text is not needed. The blinking may stop at any
    // opacity, hence the reset to 255 below.
    getInputedText();
    field_->stopAllActions();
    field_->setOpacity(255);
}

bool KvTextInputDlg::onInserting(std::string_view text) {
    // A line break passes before the limit and the filter are asked, and no copy flies for it.
    if (text.starts_with('\n'))
        return true;
    // The count is that before the insertion, so with a limit of 8 the ninth character is refused.
    if (field_->characterCount() >= maxInputLen)
        return false;
    if (acceptsCharacter && !acceptsCharacter(decodeUtf8(text).front()))
        return false;

    const Vec2 target = field_->position() + Vec2{field_->width() / 2, 0};
    Node& copy = *panel().add(flyingText(text, {.scale = 2, .color = {226, 121, 7}}), target + Vec2{0, 30});
    copy.run(sequence(spawn(moveTo(0.5f, target), scaleTo(0.5f, 1), fadeOut(0.5f)), removeSelf()));
    return true;
}

void KvTextInputDlg::onDeleting(std::string_view text) {
    const auto copy = flyingText(text, {});
    panel().add(copy, field_->position() + Vec2{(field_->width() - copy->width()) / 2, 0});
    // The direction is random; five turns of 0.2 s fill the one second that the copy drifts and
    // fades.
    const float turn = lrand48() % 2 != 0 ? 360 : -360;
    copy->run(sequence(spawn(moveBy(1, {-100, 0}), repeat(rotateBy(0.2f, turn), 5), fadeOut(1)), removeSelf()));
}

} // namespace cliffhop
