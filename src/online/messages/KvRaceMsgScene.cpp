/*
 * Lists the stored multiplayer games by page and lets a settled one be replayed or deleted. A
 * replay runs as a chain: the click sets the race's mode, map and stage, the player's own run is
 * fetched, then the opponent's, and starting_ is set at the end. The timer in update sees that
 * flag and switches to the race. Deleting goes through a question, whose answer arrives in
 * commonDlgDismissed. The list is rebuilt on entering, on a change of page and after a deletion.
 */
#include "online/messages/KvRaceMsgScene.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/scenes/KvLoadingScene.h"
#include "core/tables/MapRecords.h"
#include "engine/files/Files.h"
#include "network/RacingNetworkHelp.h"
#include "online/lobby/GameTable.h"
#include "race/replay/KvGameReplay.h"

#include <array>

namespace cliffhop {
namespace {

// Marks the question about deleting, so that its answer can be told from the closing of other
// dialogs.
constexpr int kAskRemove = 201;

constexpr float kResultColumn = 100;
constexpr float kOpponentColumn = 240;
constexpr std::array<float, 3> kTermsColumns{380, 490, 620};
constexpr float kButtonsColumn = 760;
// The two buttons of a row stand at 760 - 36 = 724 and 760 + 36 = 796.
constexpr float kButtonOffset = 36;

constexpr GameTable::Heading kHeadings[] = {
    {"mg_txt_listhd_result.png", kResultColumn},      {"mg_txt_listhd_enemy.png", kOpponentColumn},
    {"mg_txt_listhd_betmoney.png", kTermsColumns[0]}, {"mg_txt_listhd_mapgroup.png", kTermsColumns[1]},
    {"mg_txt_listhd_diff.png", kTermsColumns[2]},
};

std::string_view frameOf(GameOutcome outcome) {
    switch (outcome) {
    case GameOutcome::Victory: return "mg_txt_race_victory.png";
    case GameOutcome::Defeat: return "mg_txt_race_failed.png";
    default: return "mg_txt_race_draw.png";
    }
}

/// The name, and the level on a badge after it.
void addOpponent(GameRow& row, const KvMultiGameRecord& game) {
    constexpr float kBadgeRoom = 38;
    const Vec2 place{kOpponentColumn - kBadgeRoom / 2, row.height() / 2};
    // Name and badge are centred on the column as a pair. A name 100 wide has its middle at 240 -
    // 19 = 221 and spans 171 to 271; the badge's right edge is at 221 + 50 + 38 = 309, and the
    // middle of 171 and 309 is 240. The bounding box is used because it includes the label's
    // scale.
    const Node& name = *row.add(label(game.opponentName, {.scale = 0.8f, .maxWidth = 130}), place);
    Node& badge = *row.add(sprite("mg_level_badge.png", {.anchor = anchor::kRight}),
                           place + Vec2{name.boundingBox().width / 2 + kBadgeRoom, 0});
    badge.add(label(std::to_string(game.opponentLevel), {.scale = 0.6f, .maxWidth = 26}), badge.size().center());
}

/// The stage that the game was raced on, else the first of its map. Null when the game cannot be replayed here.
const KvStageDate* stageToReplay(const KvMultiGameRecord& game) {
    KvMapData* map = app().getTagMapByID(game.mapId);
    if (!map || game.status != KvMultiGameRecord::kStored)
        return nullptr;
    const KvStageDate* stage = map->getTagStage(game.stageId);
    return stage ? stage : map->getTagStage(0);
}

} // namespace

// The base constructor has already made topMenu_ and topBar_, which addPageButton needs here in
// the initializer list. The list is not filled yet; onEnter does that.
KvRaceMsgScene::KvRaceMsgScene()
    : settledButton_(addPageButton("mg_btn_played_game", 100, [this] { btnHistoryPageCallback(); })),
      pendingButton_(addPageButton("mg_btn_notplayed_game", 290, [this] { btnFuturePageCallback(); })),
      table_(add(make<GameTable>(kHeadings, 476), panelPlace())),
      page_(app().getGameMsgDefPage() == 1 ? Page::Pending : Page::Settled) {
    app().requestQueryGameResult();
    every("update", 1.0f / 30, [this](float) { update(); });
}

/// The lit picture is the normal one, so it is the other page's button that is selected.
MenuItem* KvRaceMsgScene::addPageButton(const std::string& name, float x, std::function<void()> pressed) {
    return topMenu_->add(button(name + "_on.png", name + ".png", std::move(pressed)),
                         {x, height() - topBar_->height() / 2});
}

void KvRaceMsgScene::onEnter() {
    updateMsgListItems();
}

void KvRaceMsgScene::onExit() {
    app().webClient().cancelDownloadFile();
}

void KvRaceMsgScene::update() {
    // The exchange lets the switch happen once, although the timer may fire again before the scene
    // is gone. Setting leaving_ also stops later rebuilds of the list.
    if (starting_ && !std::exchange(leaving_, true))
        KvLoadingScene::switchScene(Destination::Race);
}

// The list.

void KvRaceMsgScene::btnHistoryPageCallback() {
    playButtonSound();
    setCurPage(Page::Settled);
}

void KvRaceMsgScene::btnFuturePageCallback() {
    playButtonSound();
    setCurPage(Page::Pending);
}

void KvRaceMsgScene::setCurPage(Page page) {
    // page_ is replaced first, as the rebuild reads it. Pressing the button of the page already
    // shown changes nothing.
    if (std::exchange(page_, page) != page)
        updateMsgListItems();
}

void KvRaceMsgScene::updateMsgListItems() {
    // On the way to the menu a picture sheet has been dropped by now, so no new rows are built.
    if (leaving_)
        return;
    const bool settled = page_ == Page::Settled;
    settledButton_->setSelected(!settled);
    pendingButton_->setSelected(settled);
    dialog_->hideDlg();
    table_->clear(tr(settled ? "mg_txt_no_results" : "mg_txt_no_pending"));

    const auto& games = states().netGameRecords();
    // Goes from the back of the records, so the one added last gets the first row.
    for (auto newest = games.rbegin(); newest != games.rend(); ++newest) {
        const KvMultiGameRecord& game = **newest;
        if (game.settled != settled)
            continue;
        GameRow& row = table_->addRow();
        row.addTerms(game.bet, game.mapId, game.betTier, kTermsColumns);
        if (settled)
            addOutcome(row, game);
    }
}

void KvRaceMsgScene::addOutcome(GameRow& row, const KvMultiGameRecord& game) {
    row.add(sprite(frameOf(game.result), {.scale = 0.9f}), {kResultColumn, 42});
    row.add(label(formatText("%d-%d-%d", game.year, game.month, game.day), {.scale = 0.6f}), {kResultColumn, 16});
    addOpponent(row, game);
    // The buttons carry the game's id and not a pointer to the record, so a press looks the record
    // up afresh.
    row.addButton("mg_btn_replayrace", kButtonsColumn - kButtonOffset, game.gameId,
                  [this](int gameId) { onClickReplayRace(gameId); });
    row.addButton("mg_btn_removemsg", kButtonsColumn + kButtonOffset, game.gameId,
                  [this](int gameId) { onClickRemoveMsg(gameId); });
}

// Watching a game again.

void KvRaceMsgScene::onClickReplayRace(int gameId) {
    playButtonSound();
    // The record may be missing, its map or stage unknown, or its status other than stored. All of
    // these end in the same alert, before any of the race's settings are touched.
    const KvMultiGameRecord* game = app().getMultiGameRecord(gameId);
    const KvStageDate* stage = game ? stageToReplay(*game) : nullptr;
    if (!stage)
        return dialog_->showAlertInfo(tr("rs_mgame_msg_wrong_version"));

    app().setNetCreatorName(game->opponentName);
    app().setGameMode(GameMode::MultiWatch);
    app().setCurMapID(game->mapId);
    app().setCurStageID(stage->getStageID());
    // Kept in a member because the second download begins only after the first has reported back,
    // and the record is not looked up again by then.
    opponentFileId_ = game->opponentFileId;
    requestDownloadCreaterGame(game->ownFileId);
}

void KvRaceMsgScene::requestDownloadCreaterGame(const std::string& ownFileId) {
    dialog_->showLoadingBox(tr("mg_loading"));
    fetchRun(ownFileId, kDownloadedRecordFile, [this](bool loaded) { onDownloadCreaterGameDone(loaded); });
}

/// A run without an id was never stored. Its file goes, so that the race watched before does not play in its place.
void KvRaceMsgScene::fetchRun(const std::string& fileId, std::string_view fileName, std::function<void(bool)> done) {
    if (!fileId.empty())
        return downloadRecord(fileId, fileName, std::move(done));
    removeFile(files().writablePath(fileName));
    // Calls back at once, within the caller. If neither run has an id, both files are removed and
    // starting_ is set before the click handler returns.
    done(true);
}

void KvRaceMsgScene::onDownloadCreaterGameDone(bool loaded) {
    if (!loaded)
        return showFailure("mg_txt_network_error");
    fetchRun(opponentFileId_, kJoinedRecordFile, [this](bool second) { onDownloadJoinGameDone(second); });
}

void KvRaceMsgScene::onDownloadJoinGameDone(bool loaded) {
    if (!loaded)
        return showFailure("mg_txt_network_error");
    dialog_->hideDlg();
    // Only a flag is set here; the timer does the switch at its next tick.
    starting_ = true;
}

// Deleting one.

void KvRaceMsgScene::onClickRemoveMsg(int gameId) {
    playButtonSound();
    // Remembered across the dialog, whose answer tells only which question was agreed to.
    gameToRemove_ = gameId;
    dialog_->showAskInfo(tr("mg_txt_alert_isdel"), kAskRemove);
}

void KvRaceMsgScene::commonDlgDismissed() {
    // Also reached when a mere alert is closed, or when the answer is no; then nothing is deleted.
    if (!dialog_->saidYesTo(kAskRemove))
        return;
    states().removeNetGameRecord(gameToRemove_);
    states().FlushGameData();
    updateMsgListItems();
}

} // namespace cliffhop
