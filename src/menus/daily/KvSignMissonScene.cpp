/*
 * Shows a card for each day in tables().signInDays and stamps the signed ones on the calendar.
 * updateDailySignLayer() redraws both and turns to the page of the day that is due; it runs on
 * opening and again after a signing. btnSignPress() signs, redraws, announces the reward and
 * saves, and the panel then closes by itself after a delay.
 */
#include "menus/daily/KvSignMissonScene.h"

#include "core/base/ItemCommand.h"
#include "core/base/ListText.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "menus/daily/DailyRules.h"

namespace cliffhop {
namespace {

constexpr std::size_t kDaysPerCalendarRow = 5;
constexpr float kSecondsUntilClosing = 3;
constexpr Color kDayColor{130, 240, 48};

void addRewards(Node& card, std::string_view award) {
    Vec2 place{48, card.height() / 2};
    // Piece by piece, because one that names no item still takes up its place.
    for (const auto& piece : splitText(award, '|')) {
        for (const ItemAmount& item : parseItemCommand(piece)) {
            if (const auto icon = itemIcon(item.code)) {
                card.add(icon, place);
                card.add(label(formatText("x%d", item.count), {.anchor = anchor::kLeft, .scale = 0.7f}),
                         place + Vec2{icon->width() / 2 + 6, 0}, 3);
            }
        }
        // The step belongs to the piece and not to the item: pieces stand at 48, 178 and 308.
        // Items within one piece would be drawn over each other, so a piece should name only one.
        place.x += 130;
    }
}

} // namespace

KvSignMissonScene::KvSignMissonScene() : DailyListPanel("UISignScene.plist", "com_bg_05.png") {
    const auto [width, height] = panel().size();
    panel().add(sprite("mission_title_text.png"), {width / 2 - 145, height - 80});
    calendar_ = panel().add(sprite("sign_day_bg.png"), {235, 255});
    panel().add(sprite("sign_updtetip.png", {.anchor = anchor::kLeft}), {100, size().height - 200});
    buildList({.origin = {width / 2 - 400, height / 2 - 203},
               .window = {0, 0, 800, 338},
               .firstRow = {570, 295},
               .rowPitch = 84,
               .rowFrame = "sign_day_item.png"});

    Menu& menu = *panel().add(make<Menu>(), 20);
    menu.add(panelButton("sign_btn_close", [this] { btnClosePress(); }), {width - 56, height - 50});
    addPageButtons(menu, "sign", {width - 245, height - 132}, {width - 245, 70});
}

void KvSignMissonScene::showSignMissionPage() {
    open();
    updateDailySignLayer();
}

void KvSignMissonScene::reportDismissal() {
    if (delegate_)
        delegate_->showSignMissonDissmissed();
}

void KvSignMissonScene::updateDailySignLayer() {
    // Stays in force when no day is due, as after a signing, so the player keeps the page in view.
    int page = currentPage();
    calendar_->removeAllChildren();
    rebuildRows(tables().signInDays.size(), [&](Sprite& card, std::size_t index) {
        // A reference into the table, because the sign button keeps it and signing changes the day
        // itself.
        KvDailySignInfo& day = tables().signInDays[index];
        furnishCard(card, day);
        if (day.getIsFinished() >= 1)
            stampCalendar(index);
        if (isDueToday(day))
            page = static_cast<int>(index) / kRowsPerPage;
    });
    flipToItemPage(page);
}

void KvSignMissonScene::furnishCard(Sprite& card, KvDailySignInfo& day) {
    const auto [width, height] = card.size();
    addRewards(card, day.award);
    // A card gets one of three things: the tag if signed, the button if due, or else a label with
    // the number of the day.
    if (day.getIsFinished() >= 1) {
        card.add(sprite("sign_siagntag.png"), {width - 120, height / 2});
    } else if (isDueToday(day)) {
        card.setFrame("sign_day_item_tag.png");
        addRowButton(card, "mission_btn_sign", {width - 100, height / 2}, [this, &day] { btnSignPress(day); });
    } else {
        card.add(label(tr("sign_tipinfo", day.id), {.scale = 0.7f, .color = kDayColor}), {width - 107, height / 2});
    }
}

// Fills the calendar from the top left, five days to a row. Index 7 gives column 2 and row 1, so
// its stamp stands at 152, 224.
void KvSignMissonScene::stampCalendar(std::size_t dayIndex) {
    const std::size_t column = dayIndex % kDaysPerCalendarRow;
    const std::size_t row = dayIndex / kDaysPerCalendarRow;
    calendar_->add(sprite("sign_siagntag.png"),
                   {28 + 62 * static_cast<float>(column), 289 - 65 * static_cast<float>(row)});
}

void KvSignMissonScene::btnSignPress(KvDailySignInfo& day) {
    playButtonSound();
    signIn(day);
    // The day is marked by now, so the card loses its button and cannot be signed again while the
    // panel waits to close. `day` lives in the table and outlasts the card.
    updateDailySignLayer();
    dialog().showPopUpInfoByCmd(day.award);
    // signIn() does not flush, so the reward is saved here and does not wait for the closing.
    states().FlushGameData();
    after("close", kSecondsUntilClosing, [this] { hideSignMissonScene(); });
}

} // namespace cliffhop
