/*
 * One layer keeps three parts, the bubble for messages, the custom box and the overlay for guide
 * pictures and talks, and lets one of them show at a time. A show method first calls begin(),
 * which records the type, result and tag, and then reveal(), which brings its part forward; an
 * alert does the second step from a timer. Buttons go through answer() to hideDlg(), which clears
 * open_ and tells the delegate last. Pop-ups stand apart from this: they are children of the
 * dialog's parent and share only the count in popupCount_.
 */
#include "core/dialogs/KvCommonDlgs.h"

#include "core/app/GameApp.h"
#include "core/base/ItemCommand.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "engine/render/ColorLayer.h"

#include <algorithm>
#include <cstdlib>

namespace cliffhop {
namespace {

// The time of the entrance and the exit, and also how long hideDlg() waits before it hides the
// layer, so the exit can be seen to its end.
constexpr float kFadeSeconds = 0.2f;
constexpr float kPopupSpacing = 70;
constexpr int kPopupsThatFit = 4;
constexpr int kPopupDepth = 9999;
constexpr int kOverlayDepth = 9;
constexpr std::string_view kAlertTimer = "alert";

// Plain leaves the switch for the return below it, which also serves a value that is none of the
// enumerators.
std::string_view backgroundFile(DlgBackground background) {
    switch (background) {
    case DlgBackground::Large: return "com_bg_01.png";
    case DlgBackground::Wide: return "com_bg_05.png";
    case DlgBackground::Event: return "active_bg.png";
    case DlgBackground::Plain: break;
    }
    return "com_bg_02.png";
}

/// While the new player is being guided, the guide speaks after the first challenger's stage.
bool isLeftToTheGuide(int mapId, int stageId, int talkCode) {
    return mapId == 1 && stageId == 9 && talkCode == 2 && states().getIsShowTeach();
}

// Without a line the panel shows only its arrow. A line whose rider is not in the tables loses the
// portrait and the name but keeps its text.
Ref<Node> talkPanel(const KvTalkingInfo* line) {
    const auto panel = picture("guide_bg.png", {.anchor = anchor::kBottom});
    constexpr Vec2 kArrowPlace{752, 80};
    panel->add(picture("guide_tip_arrow.png"), kArrowPlace)->run(bobAround(kArrowPlace));
    if (!line)
        return panel;

    if (const KvRiderModel* rider = app().getTagRiderModelByID(line->relatedId)) {
        panel->add(picture(rider->fullPicture + ".png"), {0, panel->height() / 2});
        panel->add(labelIn("riderName.fnt", tr(rider->name), {.scale = 0.8f}), {120, panel->height() - 25});
    }
    panel->add(paragraph(tr(line->description), {560, 160}, HAlign::Left, VAlign::Top, {.anchor = anchor::kTopLeft}),
               {110, 218});
    return panel;
}

} // namespace

KvCustomDlgCmd KvCustomDlgCmd::named(std::string_view name, int tag, Vec2 position) {
    return {formatText("%s.png", name), formatText("%s_on.png", name), tag, position};
}

// The "_on" is joined to the name before the lookup, so the pressed frame is looked up under a
// name of its own.
KvCustomDlgCmd KvCustomDlgCmd::local(std::string_view name, int tag, Vec2 position) {
    return {app().getResNameML(name), app().getResNameML(formatText("%s_on", name)), tag, position};
}

KvCommonDlgs::KvCommonDlgs(KvCommonDlgsDelegate* delegate) : delegate_(delegate) {
    shade_ = add(make<ColorLayer>(Color{0, 0, 0, 99}));
    // Layers, so that they grow from the middle of the window.
    bubble_ = add(make<Layer>());
    custom_ = add(make<Layer>());
    overlay_ = add(make<Node>(), kOverlayDepth);
    buildBubble();

    // Only a guide picture or a talk closes at a touch anywhere; the other types wait for a button
    // or for the owner. The listener starts disabled, and reveal() and hideDlg() switch it.
    touches_ = listen(TouchListener{
        .began =
            [this](const Touch&) {
                if (curDlgType == DlgType::GuidePicture || curDlgType == DlgType::Talk)
                    hideDlg();
                return true;
            },
        .enabled = false,
    });
    setVisible(false);
}

// Messages of all kinds share this one box: OK, yes and no, the text, the picture and the spinner
// are built once, and showMessage() picks which of them are visible.
void KvCommonDlgs::buildBubble() {
    Node& box = *bubble_->add(picture("com_bg_02.png"), size().center());
    const auto [width, height] = box.size();

    Menu& menu = *box.add(make<Menu>(), 1);
    ok_ = menu.add(localButton("dialog_btn_ok", [this] { btnClosePress(); }), {width * 0.5f, 90});
    yes_ = menu.add(localButton("dialog_btn_yes", [this] { answer(kYes); }), {width * 0.7f, 90});
    no_ = menu.add(localButton("dialog_btn_no", [this] { answer(kNo); }), {width * 0.3f, 90});

    text_ = box.add(paragraph("", {440, 200}, HAlign::Center, VAlign::Center), {width / 2, height - 120});
    picture_ = box.add(make<Sprite>(), {width / 2, height - 110});
    spinner_ = box.add(sprite("common_loading_icon.png"), {width / 2, 100});
}

// Stopping the timer drops an alert that is still waiting for its frame, which would otherwise
// cover the newer dialog. Since open_ is set here, isOpen() is already true while an alert waits.
void KvCommonDlgs::begin(DlgType type, int result, DlgTag tag) {
    stopTimer(kAlertTimer);
    curDlgType = type;
    curDlgResult = result;
    curDlgTag = tag;
    loadingBoxShowing_ = false;
    open_ = true;
}

// Both boxes are hidden when `part` is the overlay. The overlay is emptied here, so its new
// content must be added after this call.
void KvCommonDlgs::reveal(Node* part, Shade shade, bool swallowing) {
    stopAllActions(); // The dialog before this one may still be waiting to hide the layer.
    setVisible(true);
    open_ = true;
    if (shade != Shade::Keep)
        shade_->setVisible(shade == Shade::Show);
    touches_->enabled = true;
    touches_->swallows = swallowing;

    overlay_->removeAllChildren();
    for (Node* box : {bubble_, custom_}) {
        box->stopAllActions();
        box->setVisible(box == part);
    }
    // The boxes start from nothing, whatever scale and opacity a stopped exit left them with. What
    // goes on the overlay brings its own entrance, if it has one.
    if (part != overlay_) {
        part->setOpacity(0);
        part->setScale(0);
        part->run(spawn(popIn(kFadeSeconds), fadeIn(kFadeSeconds)));
    }
}

void KvCommonDlgs::showMessage(std::string_view text, DlgMode mode, Buttons buttons) {
    reveal(bubble_, Shade::Show, true);
    ok_->setVisible(buttons == Buttons::Ok);
    yes_->setVisible(buttons == Buttons::YesNo);
    no_->setVisible(buttons == Buttons::YesNo);
    // The bubble may still hold the turning spinner of a loading box that was replaced without
    // being closed.
    spinner_->stopAllActions();
    spinner_->setVisible(buttons == Buttons::None);

    text_->setVisible(mode == DlgMode::Text);
    picture_->setVisible(mode != DlgMode::Text);
    if (mode == DlgMode::Text)
        text_->setText(text);
    else
        picture_->setFrame(text);
}

void KvCommonDlgs::showAlertInfo(std::string_view text, DlgMode mode) {
    begin(DlgType::Alert, kNo, {});
    // The text is copied because the caller's view may no longer be valid when the timer fires. Of
    // two alerts asked for in the same frame only the later appears, as begin() stops the timer of
    // the first.
    after(kAlertTimer, 0, [this, text = std::string(text), mode] { showMessage(text, mode, Buttons::Ok); });
}

void KvCommonDlgs::showAskInfo(std::string_view text, DlgTag tag, DlgMode mode) {
    // The result starts as no, so a question closed through hideDlg() without a press does not
    // count as a yes.
    begin(DlgType::Question, kNo, tag);
    showMessage(text, mode, Buttons::YesNo);
}

// It has no button and ignores touches, so it stays until code closes it or shows something else.
// Its type is Alert as well; the result kLoading is what tells the two apart.
void KvCommonDlgs::showLoadingBox(std::string_view text, DlgMode mode) {
    begin(DlgType::Alert, kLoading, {});
    showMessage(text, mode, Buttons::None);
    // This has to follow showMessage(), which stops the spinner, just as the flag below has to
    // follow begin(), which clears it. A quarter turn in 0.3 s makes a full turn in 1.2 s.
    spinner_->run(repeatForever(rotateBy(0.3f, 90)));
    loadingBoxShowing_ = true;
}

// The returned node belongs to custom_ and is taken out by the next call, so callers should fill
// it at once and not keep it.
Node& KvCommonDlgs::showCustomDlg(DlgBackground background, const std::vector<KvCustomDlgCmd>& buttons, DlgTag tag) {
    begin(DlgType::Custom, kNo, tag);
    reveal(custom_, Shade::Show, true);

    custom_->removeAllChildren();
    custom_->add(picture(backgroundFile(background)), size().center());
    Menu& menu = *custom_->add(make<Menu>(), size().center());
    for (const KvCustomDlgCmd& command : buttons) {
        // The tag is copied into the handler because `buttons` may be a temporary, as it is in
        // showJewelOffer(). It becomes curDlgResult, so a button that is to satisfy saidYesTo()
        // must carry kYes.
        const auto pressed = [this, result = command.tag] { answer(result); };
        menu.add(button(command.normalFrame, command.selectedFrame, pressed), command.position)->setTag(command.tag);
    }
    return *custom_->add(make<Node>(), size().center());
}

void KvCommonDlgs::showJewelOffer(std::string_view text, int price, DlgTag tag) {
    Node& content = showCustomDlg(DlgBackground::Plain,
                                  {KvCustomDlgCmd::local("dialog_btn_yes", kYes, {110, -75}),
                                   KvCustomDlgCmd::local("dialog_btn_no", kNo, {-110, -75})},
                                  tag);
    content.add(label(text, {.maxWidth = 440}), {0, 60});
    addPrice(content, Currency::Jewels, price, {-20, 0});
}

void KvCommonDlgs::showGuidePicInfo(int picture, int code) {
    begin(DlgType::GuidePicture, kNo, {});
    curGuideCode = code;
    // Touches are not swallowed here: the one that closes the picture can also reach what lies
    // beneath.
    reveal(overlay_, Shade::Keep, false); // The dim layer stays as the dialog before left it.

    Node& guide = *overlay_->add(localPicture(picture == 1 ? "guide_start_tip" : "guide_boss_tip"), size().center());
    // Scales the picture to the width of the window: 640 wide in a window of 960 gives 1.5. The
    // lower bound of 1 avoids a division by zero for a picture without width.
    guide.setScale(width() / std::max(guide.width(), 1.0f));
}

bool KvCommonDlgs::showNpcTakking(int mapId, int stageId, int eventType, int talkCode) {
    // These checks come before begin(), so a refusal leaves the current dialog and its result as
    // they were.
    const KvStageDate* stage = app().currentStage();
    if (isLeftToTheGuide(mapId, stageId, talkCode) || !stage || stage->getStageType() == 0)
        return false;

    begin(DlgType::Talk, kNo, {});
    curTalkCode = talkCode;
    reveal(overlay_, Shade::Hide, true);

    // With no talk or no line for the event the panel still opens, without words, and returns
    // true, so the delegate will hear of its closing.
    const KvBossTalking* talk = app().getBossTakingInfoById(mapId, stageId);
    const KvTalkingInfo* line = talk ? app().getTalkingInfoByType(talk, eventType) : nullptr;
    Node& panel = *overlay_->add(talkPanel(line), {width() / 2 + 60, 0});
    panel.setScale(0);
    panel.run(popIn());
    return true;
}

void KvCommonDlgs::btnClosePress() {
    answer(kNo);
}

void KvCommonDlgs::answer(int result) {
    // The buttons remain on screen while the box shrinks. A second press in that time must neither
    // sound nor change the result that the delegate has read.
    if (!open_)
        return;
    playButtonSound();
    curDlgResult = result;
    hideDlg();
}

void KvCommonDlgs::hideDlg() {
    // Once only: the owner pays or grants on what it is told.
    if (!std::exchange(open_, false))
        return;
    stopTimer(kAlertTimer); // An alert closed before its frame came must not appear after all.

    for (Node* box : {bubble_, custom_}) {
        box->stopAllActions();
        box->run(spawn(scaleTo(kFadeSeconds, 0), fadeOut(kFadeSeconds)));
    }
    overlay_->removeAllChildren();
    // This runs on the layer itself, not on a box, which is why reveal() stops the layer's own
    // actions when the next dialog opens within the fade.
    run(sequence(delay(kFadeSeconds), hide()));

    spinner_->stopAllActions();
    spinner_->setVisible(false);
    loadingBoxShowing_ = false;
    touches_->enabled = false;

    // Kept last because the delegate may open the next dialog from here; any of the resets above,
    // done afterwards, would undo it.
    if (delegate_)
        delegate_->commonDlgDismissed();
}

// Gives null when the dialog has no parent to float over. Otherwise the bubble counts as showing
// or waiting until its last action but one, makeRoom.
Node* KvCommonDlgs::addPopup() {
    if (!parent())
        return nullptr;
    constexpr float kFade = 0.4f;
    constexpr float kStay = 2;
    // What would stand above the window waits until those before it have gone, and starts from the middle again.
    const auto [round, row] = std::div(popupCount_++, kPopupsThatFit);
    // With four pop-ups counted, the fifth gets round 1 and row 0: it waits 0.4 + 2 + 0.4 = 2.8 s
    // and starts in the middle. The third gets round 0 and row 2, so it starts at once, 140
    // higher.
    const float wait = static_cast<float>(round) * (kFade + kStay + kFade);
    const Vec2 place = size().center() + Vec2{0, static_cast<float>(row) * kPopupSpacing};

    Node* bubble = parent()->add(sprite("common_popbg.png", {.opacity = 0}), place, kPopupDepth);
    // The bubble belongs to the parent and can outlive the dialog, so it holds a weak reference
    // instead of `this`.
    const auto makeRoom = [dialog = Weak<KvCommonDlgs>(this)] {
        if (dialog)
            --dialog->popupCount_;
    };
    bubble->run(sequence(delay(wait), spawn(moveBy(kFade, {0, 50}), fadeIn(kFade)), delay(kStay), fadeOut(kFade),
                         call(makeRoom), removeSelf()));
    return bubble;
}

void KvCommonDlgs::showPopupInfoStr(std::string_view text) {
    if (Node* bubble = addPopup())
        bubble->add(label(text, {.maxWidth = bubble->width() - 40}), bubble->size().center());
}

void KvCommonDlgs::showPopupInfoStr(int itemCode, int count) {
    const auto icon = itemIcon(itemCode);
    // The icon is checked first, so that an item without one neither leaves an empty bubble nor
    // takes up a place.
    if (Node* bubble = icon ? addPopup() : nullptr) {
        bubble->add(icon, bubble->size().center() - Vec2{20, 0});
        bubble->add(label(formatText("x%d", count), {.anchor = anchor::kLeft}), icon->position() + Vec2{50, 0});
    }
}

// Each item gets a bubble of its own. With none counted before, six items show four at once and
// two in the next round.
void KvCommonDlgs::showPopUpInfoByCmd(std::string_view itemCommand) {
    for (const ItemAmount& item : parseItemCommand(itemCommand))
        showPopupInfoStr(item.code, item.count);
}

} // namespace cliffhop
