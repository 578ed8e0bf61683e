/*
 * Keeps the items apart from the rows that show them: adding or clearing items changes only
 * items_, and updateDorpDownList() turns them into menu options. A picked option passes its value
 * through its tag to btnOptionSeledCallback(), which selects it, folds the list and then tells the
 * delegate. Folding is a vertical scaling of the list, hidden when closed.
 */
#include "menus/widgets/KvCtlComboBox.h"

#include "core/dialogs/Widgets.h"
#include "engine/render/NineSlice.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr float kBoxHeight = 36;
// Two more than the height of a row, which leaves a gap between rows.
constexpr float kRowPitch = 38;
constexpr float kListMargin = 10;
constexpr float kFoldSeconds = 0.15f;

Ref<NineSlice> optionFace(std::string_view frame, float width) {
    auto face = NineSlice::fromFrame(frame, {6, 6, 24, 24});
    face->setSize({width, kBoxHeight});
    return face;
}

} // namespace

KvCtlComboBox::KvCtlComboBox(float width)
    : list_(add(NineSlice::fromFrame("common_combo_dropbg.png", {8, 8, 84, 84}), {0, -10})),
      options_(list_->add(make<Menu>(), 1)),
      box_(add(NineSlice::fromFrame("common_combo_boxbg.png", {8, 8, 84, 19}), 1)),
      text_(add(label("", {.scale = 0.8f, .color = {233, 255, 233}, .maxWidth = width - 54}), {-21, 0}, 2)),
      dropButton_(add(make<Menu>(), 3)->add(button("common_combo_btn_drop", [this] { btnDropListCallback(); }))) {
    // With the anchor at the top edge, the vertical scaling unfolds the list downward.
    list_->setAnchor(anchor::kTop);
    list_->setScale(1, 0);
    list_->setVisible(false);
    dropButton_->setX(width / 2 - dropButton_->width() / 2 + 20);
    // The width must be set before the list is built, because the list and its options take theirs
    // from the box.
    setComboBoxWidth(width);
    updateDorpDownList();
}

// An existing list takes the new width at the next updateDorpDownList().
void KvCtlComboBox::setComboBoxWidth(float width) {
    box_->setSize({width, kBoxHeight});
}

void KvCtlComboBox::updateDorpDownList() {
    list_->setSize({getComboBoxWidth(), kRowPitch * static_cast<float>(items_.size()) + 2 * kListMargin});
    options_->removeAllChildren();
    // Rows are placed from the top down. Three items make the list 3 * 38 + 20 = 134 high, with
    // row centres at 105, 67 and 29, so the last also keeps the margin of 10 below it.
    Vec2 place{list_->width() / 2, list_->height() - kListMargin - kRowPitch / 2};
    for (const KvCtlComboBoxItem& item : items_) {
        options_->add(makeOption(item), place);
        place.y -= kRowPitch;
    }
    setSeledValue(0);
}

Ref<MenuItem> KvCtlComboBox::makeOption(const KvCtlComboBoxItem& item) {
    const float width = getComboBoxWidth() - 10;
    auto option =
        make<MenuItem>(optionFace("common_combo_itembg.png", width), optionFace("common_combo_itembg_on.png", width),
                       nullptr, [this](MenuItem& sender) { btnOptionSeledCallback(sender.tag()); });
    option->setTag(item.value);
    option->add(label(item.text, {.scale = 0.7f, .color = {244, 244, 255}, .maxWidth = width - 10}),
                option->size().center(), 1);
    return option;
}

// The delegate hears nothing of a selection made here. If several items share a value, the text is
// that of the first, whichever row was picked.
void KvCtlComboBox::setSeledValue(int value) {
    const auto item = std::ranges::find(items_, value, &KvCtlComboBoxItem::value);
    selected_ = item == items_.end() ? 0 : value;
    if (item != items_.end())
        text_->setText(item->text);
}

void KvCtlComboBox::openDropDownList() {
    showDropButton("common_combo_btn_clp");
    list_->setVisible(true);
    // Stops a fold that is still running, whose closing hide() would otherwise make the reopened
    // list vanish.
    list_->stopAllActions();
    list_->run(scaleTo(kFoldSeconds, 1, 1));
}

void KvCtlComboBox::hideDropDownList() {
    showDropButton("common_combo_btn_drop");
    list_->stopAllActions();
    list_->run(sequence(scaleTo(kFoldSeconds, 1, 0), hide()));
}

void KvCtlComboBox::showDropButton(const std::string& name) {
    dropButton_->setNormalFace(sprite(name + ".png"));
    dropButton_->setSelectedFace(sprite(name + "_on.png"));
}

void KvCtlComboBox::btnDropListCallback() {
    playButtonSound();
    if (list_->isVisible())
        hideDropDownList();
    else
        openDropDownList();
}

void KvCtlComboBox::btnOptionSeledCallback(int value) {
    playButtonSound();
    setSeledValue(value);
    hideDropDownList();
    // Comes last, so that the delegate already reads the new value from getSeledValue().
    if (delegate_)
        delegate_->comboBoxSeledValChanged(*this);
}

} // namespace cliffhop
