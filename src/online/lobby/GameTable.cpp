/*
 * Lays out a panel with a strip of headings, a scrolling list under it and a picture with a note
 * for the time when the list is empty. A caller clears the table with a note, then adds rows one
 * at a time and fills each through the returned reference. The empty picture is switched by those
 * two calls, so the table need not count its rows.
 */
#include "online/lobby/GameTable.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"

namespace cliffhop {
namespace {

constexpr Size kRowSize{850, 60};
constexpr float kRowGap = 4;
constexpr float kListBottom = 22;
constexpr float kHeadingHeight = 40;

} // namespace

GameRow::GameRow() {
    setFrame("mg_list_rowbg_0.png");
}

void GameRow::addText(std::string_view text, float column, float room) {
    add(label(text, {.scale = 0.8f, .maxWidth = room}), {column, height() / 2});
}

void GameRow::addTerms(int bet, int mapId, int tier, std::span<const float, 3> columns) {
    addText(std::to_string(bet), columns[0], 80);
    addText(GameApp::getMultiGameName(mapId), columns[1], 136);
    addText(GameApp::getDifficName(tier), columns[2], 110);
}

void GameRow::addButton(const std::string& name, float column, int tag, std::function<void(int)> pressed) {
    // The tag is read from the button at the press, so setting it after the button has been added
    // is early enough.
    const auto clicked = [pressed = std::move(pressed)](Button& sender) { pressed(sender.tag()); };
    add(make<Button>(sprite(name + ".png"), sprite(name + "_on.png"), clicked), {column, height() / 2})->setTag(tag);
}

GameTable::GameTable(std::span<const Heading> headings, float headingY) {
    Node& panel = *add(picture("com_bg_04.png", {.anchor = anchor::kBottomLeft}));
    setSize(panel.size());
    setAnchor(anchor::kCenter);

    Node& strip = *add(sprite("mg_list_head_bg.png"), {width() / 2, headingY});
    for (const Heading& heading : headings)
        strip.add(sprite(heading.frame), {heading.column, strip.height() / 2});

    // What remains after half the heading strip, the gap and the bottom margin: a headingY of 414
    // leaves 414 - 20 - 4 - 22 = 368.
    const Size listSize{kRowSize.width, headingY - kHeadingHeight / 2 - kRowGap - kListBottom};
    list_ = add(make<ListView>(listSize, kRowGap), {(width() - listSize.width) / 2, kListBottom});

    emptyPicture_ = add(sprite("mg_list_empty.png"), list_->position() + listSize.center() + Vec2{0, 36});
    // The note is a child of the picture, so hiding or showing the picture does the same to the
    // note.
    emptyNote_ = emptyPicture_->add(label("", {.anchor = anchor::kTop, .scale = 0.9f, .color = {217, 211, 255}}),
                                    {emptyPicture_->width() / 2, -12});
    emptyPicture_->setVisible(false);
}

void GameTable::clear(std::string_view note) {
    list_->removeAllRows();
    emptyNote_->setText(note);
    emptyPicture_->setVisible(true);
}

// The list keeps the row alive after the local reference ends, so use the result before the next
// clear().
GameRow& GameTable::addRow() {
    emptyPicture_->setVisible(false);
    const auto row = make<GameRow>();
    list_->addRow(row);
    return *row;
}

} // namespace cliffhop
