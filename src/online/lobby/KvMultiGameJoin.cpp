// The lobby's second page: the open challenges of other players. Joining one takes gas at once; then the service holds
// the game while its ghost is downloaded, and the bet is taken when the service has confirmed.
#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/save/GameStates.h"
#include "core/tables/MapRecords.h"
#include "core/tables/RoleRecords.h"
#include "menus/store/OpenStore.h"
#include "network/RacingNetworkHelp.h"
#include "online/lobby/GameTable.h"
#include "online/lobby/KvMultiGame.h"
#include "race/replay/KvGameReplay.h"

namespace cliffhop {
namespace {

constexpr int kAny = GetGameListArgs::kAny;
constexpr int kFilterChoices = 3; ///< Beside "any".
constexpr float kFilterWidth = 170;
constexpr int kListLength = 30;
constexpr float kSecondsToRows = 0.2f;

constexpr float kRiderColumn = 50;
constexpr float kNameColumn = 150;
constexpr float kLevelColumn = 250;
constexpr std::array<float, 3> kTermsColumns{340, 470, 620};
constexpr float kButtonColumn = 760;

constexpr GameTable::Heading kHeadings[] = {
    {"mg_txt_listhd_name.png", kNameColumn},          {"mg_txt_listhd_level.png", kLevelColumn},
    {"mg_txt_listhd_betmoney.png", kTermsColumns[0]}, {"mg_txt_listhd_mapgroup.png", kTermsColumns[1]},
    {"mg_txt_listhd_diff.png", kTermsColumns[2]},
};

} // namespace

void KvMultiGame::initjointGameLayer(Node& page) {
    table_ = page.add(make<GameTable>(kHeadings, 414));

    Node& controls = *page.add(make<Node>(), {0, -32});
    mapFilter_ = addFilter(controls, "mg_txt_racemap_option.png", "mg_racemap_name_%d", {-275, 240});
    tierFilter_ = addFilter(controls, "mg_txt_diffic_option.png", "mg_money_diff_%d", {80, 240});
    controls.add(make<Menu>())->add(button("mg_btn_refresh", [this] { btnRefreshListCallback(); }), {335, 240});
}

KvCtlComboBox* KvMultiGame::addFilter(Node& page, std::string_view title, std::string_view keyFormat, Vec2 place) {
    page.add(sprite(title, {.anchor = anchor::kRight}), place - Vec2{kFilterWidth / 2 + 6, 0});
    KvCtlComboBox* filter = page.add(KvCtlComboBox::create(kFilterWidth), place);
    // "Any" is the first choice, and the keys count one higher than the values: map value 2 is
    // named by mg_racemap_name_3.
    for (int value = kAny; value < kFilterChoices; ++value)
        filter->addComboItem(value, tr(formatText(keyFormat, value + 1)));
    filter->updateDorpDownList();
    filter->setSeledValue(kAny);
    // Attached last, so that filling the box and choosing its default cannot set off a refresh
    // while the page is still being built.
    filter->setDelegate(this);
    return filter;
}

// The list.

void KvMultiGame::btnRefreshListCallback() {
    playButtonSound();
    requestRefreshGameList();
    app().showInterAD();
}

void KvMultiGame::comboBoxSeledValChanged(KvCtlComboBox& /*sender*/) {
    // A changed filter acts like a press on the refresh button, with its sound, its request and
    // its ad.
    btnRefreshListCallback();
}

void KvMultiGame::requestRefreshGameList() {
    requestCheckNetUserState("mg_loading_gamelist", &KvMultiGame::onRefreshGameList);
}

void KvMultiGame::onRefreshGameList() {
    const int mapIndex = mapFilter_->getSeledValue();
    // The map filter holds an index, while the service is asked by map id, so index 2 becomes the
    // id of map 12. An index without a map falls back to any map. The tier needs no such step.
    const KvMapData* map = mapIndex == kAny ? nullptr : getTagMapByIndex(mapIndex);
    app().webClient().GetGameList(
        {.difficulty = tierFilter_->getSeledValue(), .sceneId = map ? map->getMapID() : kAny, .count = kListLength},
        whileAlive(this, &KvMultiGame::onRecievedGameDatas));
}

void KvMultiGame::onRecievedGameDatas(ServiceResult code, const std::vector<GameList>& games) {
    if (leaving_)
        return;
    if (code != ServiceResult::Ok)
        return showFailure("mg_txt_refresh_failed");
    dialog_->hideDlg();
    // The rows are built a moment after the loading box has gone. The list is captured by copy,
    // because the reference need not outlive this callback.
    after("rows", kSecondsToRows, [this, games] { updateGameListItems(games); });
}

void KvMultiGame::updateGameListItems(const std::vector<GameList>& games) {
    // Tested again, since the player may have started a race during the delay.
    if (leaving_)
        return;
    // The note is set before any row is added. If the service sends no games, or roomOf() refuses
    // them all, it stays on view.
    table_->clear(tr("mg_txt_no_games"));
    rooms_.clear();
    for (const GameList& game : games) {
        if (const std::optional<KvMultiGameRoomInfo> room = roomOf(game)) {
            // The index is the room's place in rooms_, taken just before it is pushed. Refused
            // games use up no index: if the second of three is refused, the third gets 1. Rows and
            // rooms_ must stay in step, as the button hands back this number.
            addRoomRow(*room, static_cast<int>(rooms_.size()));
            rooms_.push_back(*room);
        }
    }
}

void KvMultiGame::addRoomRow(const KvMultiGameRoomInfo& room, int index) {
    GameRow& row = table_->addRow();
    // A rider that the app doesn't know leaves the portrait out, and the rest of the row is still
    // built.
    if (const KvRiderModel* rider = app().getTagRiderModelByID(room.riderId))
        row.add(sprite(rider->facePicture, {.scale = 0.5f}), {kRiderColumn, row.height() / 2});
    row.addText(room.creatorName, kNameColumn, 140);
    row.addText(std::to_string(room.creatorLevel), kLevelColumn, 56);
    row.addTerms(room.bet, room.mapId, room.betTier, kTermsColumns);
    row.addButton("mg_btn_challenge", kButtonColumn, index, [this](int tag) { onClickJoinGameRoom(tag); });
}

// Joining.

void KvMultiGame::onClickJoinGameRoom(int index) {
    playButtonSound();
    joinGameRoom(index);
}

void KvMultiGame::joinGameRoom(int index) {
    // Also reached from the gas question with a remembered index, so the index is checked against
    // the list as it is now.
    if (starting_ || index >= std::ssize(rooms_))
        return;
    // Remembered before the checks, so that onGasQuestionAnswered() can take up the same row after
    // a refill.
    chosenRoom_ = index;
    const KvMultiGameRoomInfo& room = rooms_[static_cast<std::size_t>(index)];
    // Coins are checked before gas, so a player who cannot pay the bet isn't asked to refill for
    // nothing.
    if (states().getMoney() < room.bet)
        return askToOpenStore(*dialog_, Currency::Coins);
    const int gasCost = config().getMJoinGameGasCost();
    if (states().getCurGas() < gasCost)
        return dialog_->showAskInfo(tr("rs_mgame_ask_no_gas", gasCost), Ask::GasShortage);

    // Everything the race needs from the room is put into the app before the request goes out. The
    // replies then add just the two file ids, and rooms_ is not read again on the way to the race.
    app().setGas(states().getCurGas() - gasCost);
    app().setGameMode(GameMode::MultiJoin);
    app().setCurMapID(room.mapId);
    app().setCurStageID(room.stageId);
    app().setNetCreatorName(room.creatorName);
    app().setNetGameID(room.gameId);
    app().setNetCreatorLevel(room.creatorLevel);
    app().setNetGameDiff(room.betTier);
    app().setNetCurBetMoney(room.bet);
    requestJoinGame(room.gameId);
}

void KvMultiGame::onGasQuestionAnswered(bool refill) {
    // Declining the refill leads to the create page, where starting a game costs no gas.
    if (!refill)
        return btnCreatePageCallback();
    // A refill needs at least one jewel; with none, the store is offered instead.
    if (states().getDiamond() <= 0)
        return askToOpenStore(*dialog_, Currency::Jewels);
    app().exchangeGas();
    // Runs all the checks again instead of going straight to the request, so coins and gas are
    // tested against their new amounts.
    joinGameRoom(chosenRoom_);
}

void KvMultiGame::requestJoinGame(int gameId) {
    // Kept for ConfirmJoin, which has to name the same game once the download has ended.
    joinedGameId_ = gameId;
    dialog_->showLoadingBox(tr("mg_joining_game"));
    app().webClient().JoinGame(gameId, whileAlive(this, &KvMultiGame::onJoinGameReturned));
}

void KvMultiGame::onJoinGameReturned(ServiceResult code, const std::string& creatorFileId,
                                     const std::string& joinerFileId) {
    if (leaving_)
        return;
    if (code != ServiceResult::Ok)
        return showFailure("ms_txt_msg_alreadystart");
    // The creator's file id names the record to download next, so it must be stored before
    // requestDownloadTagGame() reads it back.
    app().setNetCreatorFileID(creatorFileId);
    app().setNetJoinerFileID(joinerFileId);
    requestDownloadTagGame();
}

void KvMultiGame::requestDownloadTagGame() {
    downloadRecord(app().getNetCreatorFileID(), kDownloadedRecordFile,
                   [this](bool loaded) { onDownloadTagGameDone(loaded); });
}

void KvMultiGame::onDownloadTagGameDone(bool loaded) {
    if (leaving_)
        return;
    if (loaded) {
        // The service is told of either outcome, since it holds the game for this player until
        // then. After a good download the race waits for its answer.
        app().webClient().ConfirmJoin(joinedGameId_, true, whileAlive(this, &KvMultiGame::onConfirmJoinGameOver));
    } else {
        showFailure("mg_txt_join_failed");
        // The empty callback is enough here: the player has already seen the failure and no
        // further step depends on the reply.
        app().webClient().ConfirmJoin(joinedGameId_, false, {});
    }
}

void KvMultiGame::onConfirmJoinGameOver(ServiceResult code) {
    if (leaving_)
        return;
    if (code != ServiceResult::Ok)
        return showFailure("mg_txt_join_failed");
    dialog_->hideDlg();
    // The first point on the joining path where coins are taken; each failure before it returns
    // without touching them.
    payBetAndStart();
}

} // namespace cliffhop
