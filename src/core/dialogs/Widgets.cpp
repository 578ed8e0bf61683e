/*
 * Builds the nodes and actions that dialogs are made of. Most factories create a node and pass it
 * through withLook(), which applies a Look and hands the same node back. The local variants first
 * ask app() for the name in the player's language, then go the way of the plain ones. Both short
 * forms of button() end in the overload that takes two frame names.
 */
#include "core/dialogs/Widgets.h"

#include "core/app/GameApp.h"
#include "core/tables/ItemRecords.h"

namespace cliffhop {
namespace {

constexpr Color kPressedShade{200, 200, 200};

template <class T>
Ref<T> withLook(Ref<T> node, const Look& look) {
    applyLook(*node, look);
    return node;
}

} // namespace

// Leaves out maxWidth, which matters only while a label is laid out; labelIn() uses it there.
void applyLook(Node& node, const Look& look) {
    node.setAnchor(look.anchor);
    node.setScale(look.scale);
    node.setColor(look.color);
    node.setOpacity(look.opacity);
    node.setRotation(look.rotation);
}

Ref<Sprite> sprite(std::string_view frame, const Look& look) {
    return withLook(Sprite::fromFrame(frame), look);
}

Ref<Sprite> picture(std::string_view file, const Look& look) {
    return withLook(Sprite::fromFile(file), look);
}

Ref<Sprite> localSprite(std::string_view name, const Look& look) {
    return sprite(app().getResNameML(name), look);
}

Ref<Sprite> localPicture(std::string_view name, const Look& look) {
    return picture(app().getResNameML(name), look);
}

Ref<Sprite> itemIcon(int code, const Look& look) {
    const KvMotorPartInfoData* item = app().getMotoPartInfoDataByCode(code);
    return item ? picture(item->icon, look) : nullptr;
}

std::vector<Ref<SpriteFrame>> numberedFrames(std::string_view format, int first, int count) {
    std::vector<Ref<SpriteFrame>> found;
    // With first 3 and count 2 this fetches numbers 3 and 4; a count of 0 or less gives an empty
    // list.
    for (int number = first; number < first + count; ++number)
        found.push_back(frames().get(formatText(format, number)));
    return found;
}

Ref<MenuItem> button(std::string_view name, std::function<void()> pressed) {
    return button(formatText("%s.png", name), formatText("%s_on.png", name), std::move(pressed));
}

Ref<MenuItem> localButton(std::string_view name, std::function<void()> pressed) {
    // The suffix goes on before the lookup, so the pressed face has a language name of its own.
    return button(app().getResNameML(name), app().getResNameML(formatText("%s_on", name)), std::move(pressed));
}

Ref<MenuItem> button(std::string_view normalFrame, std::string_view pressedFrame, std::function<void()> pressed) {
    const auto pressedFace =
        pressedFrame.empty() ? sprite(normalFrame, {.color = kPressedShade}) : sprite(pressedFrame);
    // The handler may be empty; the button then takes presses and does nothing.
    return make<MenuItem>(sprite(normalFrame), pressedFace, nullptr, [pressed = std::move(pressed)](MenuItem&) {
        if (pressed)
            pressed();
    });
}

Ref<BitmapLabel> label(std::string_view text, const Look& look) {
    return labelIn(tr("font_black28_1"), text, look);
}

Ref<BitmapLabel> labelIn(std::string_view fontFile, std::string_view text, const Look& look) {
    // The width is divided by the scale because the look shrinks the finished label: 140 at scale
    // 0.7 lays out in 200, which shows as 140. The scale must not be 0.
    return withLook(make<BitmapLabel>(fontFile, text, TextFormat{.maxWidth = look.maxWidth / look.scale}), look);
}

Ref<BitmapLabel> paragraph(std::string_view text, Size box, HAlign horizontal, VAlign vertical, const Look& look) {
    // Unlike labelIn(), the box is not divided by the scale, so a box 200 wide at scale 0.5 shows
    // 100 wide; look.maxWidth has no effect here.
    return withLook(make<BitmapLabel>(tr("font_black28_1"), text, TextFormat{box, horizontal, vertical}), look);
}

Ref<CharMapLabel> figures(const Figures& map, std::string_view text, const Look& look) {
    return withLook(make<CharMapLabel>(map.file, map.cell, map.first, text), look);
}

Ref<ProgressBar> bar(std::string_view frame, float percent) {
    auto node = ProgressBar::fromFrame(frame);
    node->setAnchor(anchor::kBottomLeft);
    node->setPercent(percent);
    return node;
}

Ref<Sprite> currencyIcon(Currency currency, const Look& look) {
    return sprite(currency == Currency::Coins ? "common_moneybox_iconcoin.png" : "common_moneybox_icongem.png", look);
}

void addPrice(Node& parent, Currency currency, int amount, Vec2 place, DrawDepth depth) {
    parent.add(currencyIcon(currency), place, depth);
    parent.add(figures(kNum24, std::to_string(amount), {.anchor = anchor::kLeft}), place + Vec2{30, 0}, depth);
}

ActionPtr popIn(float seconds) {
    // Both scales are absolute, so the node ends at 1 even if its Look gave it another scale.
    return sequence(scaleTo(seconds, 1.1f), scaleTo(0.05f, 1.0f));
}

ActionPtr bobAround(Vec2 place) {
    // The targets are fixed points: for a place at y 200 the node swings between 205 and 195, and
    // does not follow a later change of layout.
    return repeatForever(sequence(moveTo(0.2f, place + Vec2{0, 5}), moveTo(0.2f, place - Vec2{0, 5})));
}

ActionPtr blush() {
    // Each round ends in white, which replaces a colour set by the Look.
    return repeatForever(sequence(tintTo(1, {255, 155, 155}), tintTo(1, kWhite)));
}

} // namespace cliffhop
