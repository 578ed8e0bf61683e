// The end of a multiplayer race. Its creator uploads the record and then submits the time; whoever joins submits
// first, uploads, and learns the result at once. Once his time is in, his race counts even if its record never arrives.
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "engine/files/Files.h"
#include "network/RacingNetworkHelp.h"
#include "race/play/KvPlayLayer.h"
#include "race/scene/KvPlayScene.h"
#include "race/scene/RaceRules.h"

namespace cliffhop {
namespace {

/// Long enough for the play layer to have written the record.
constexpr float kUploadDelay = 3;

Ref<KvMultiGameRecord> recordOfThisGame(GameRole role, std::string ownFileId) {
    auto record = make<KvMultiGameRecord>();
    record->gameId = app().getNetGameID();
    record->role = role;
    record->mapId = static_cast<short>(app().getCurMapID());
    record->stageId = static_cast<short>(app().getCurStageID());
    record->betTier = static_cast<short>(app().getNetGameDiff());
    record->bet = app().getNetCurBetMoney();
    record->ownFileId = std::move(ownFileId);
    return record;
}

/// `ownFileId` is empty when the record of the race was not stored.
Ref<KvMultiGameRecord> recordOfJoinedGame(GameOutcome outcome, std::string ownFileId) {
    auto record = recordOfThisGame(GameRole::Joiner, std::move(ownFileId));
    record->settled = true;
    record->result = outcome;
    record->opponentName = app().getNetCreatorName();
    record->opponentLevel = static_cast<short>(app().getNetCreatorLevel());
    record->opponentFileId = app().getNetCreatorFileID();
    const DateTime today;
    record->year = static_cast<short>(today.year());
    record->month = static_cast<short>(today.month());
    record->day = static_cast<short>(today.day());
    return record;
}

/// A caption that ends at `captionEnd`, and the time from `timeX` on.
void addTimeRow(Node& content, std::string_view caption, Vec2 captionEnd, float time, float timeX, Color color) {
    content.add(sprite(caption, {.anchor = anchor::kRight}), captionEnd);
    const std::string text = time >= kNoFinishTime ? tr("mg_txt_notfish") : formatText("%.2f", time);
    content.add(label(text, {.anchor = anchor::kLeft, .color = color}), {timeX, captionEnd.y});
}

std::string_view pictureOf(GameOutcome outcome) {
    switch (outcome) {
    case GameOutcome::Victory: return "mplay_result_win.png";
    case GameOutcome::Defeat: return "mplay_result_lose.png";
    default: return "mplay_result_draw.png";
    }
}

} // namespace

void KvPlayScene::onMultiGameOver(float own, float opponent) {
    endRace();
    if (app().getGameMode() == GameMode::MultiCreate) {
        showCreateOverDlg(own);
    } else if (app().getGameMode() == GameMode::MultiJoin) {
        ownTime_ = own;
        opponentTime_ = opponent;
        startSubmitJoinGameResult();
    }
}

void KvPlayScene::submitOwnTime(void (KvPlayScene::*done)(ServiceResult)) {
    const std::string playerInfo =
        formatText("%d,%d,%d", states().getCurSeledRider(), states().getCurSeledCar(), app().getCurStageID());
    app().webClient().FinishGame(app().getNetGameID(), toMilliseconds(ownTime_), playerInfo, whileAlive(this, done));
}

/// Takes the loading box away, and after a failure shows the alert that leads back to the menu.
bool KvPlayScene::wentThrough(ServiceResult result) {
    dialog_->hideDlg();
    if (result == ServiceResult::Ok)
        return true;
    dialog_->showAlertInfo(tr("mg_txt_upload_failed"));
    dialog_->curDlgTag = Tag::ChallengeOver;
    return false;
}

void KvPlayScene::showDueResult() {
    switch (std::exchange(dueResult_, DueResult::None)) {
    case DueResult::Created: return showCreatedDlg();
    case DueResult::Joined: return showMultiGameResultDlg(ownTime_, opponentTime_);
    case DueResult::None: return;
    }
}

// A challenge that the player has created.

void KvPlayScene::showCreateOverDlg(float time) {
    dialog_->showLoadingBox(tr("mg_txt_uploading"));
    ownTime_ = time;
    after("upload", kUploadDelay, [this] { startUploadGameResult(); });
}

void KvPlayScene::startUploadGameResult() {
    app().webClient().UploadFile(app().getNetFileID(), files().writablePath(kCreatedRecordFile),
                                 whileAlive(this, &KvPlayScene::onUploadGameResultDone));
}

void KvPlayScene::onUploadGameResultDone(ServiceResult result) {
    if (wentThrough(result))
        startSubmitGameResult();
}

void KvPlayScene::startSubmitGameResult() {
    dialog_->showLoadingBox(tr("mg_txt_uploading"));
    submitOwnTime(&KvPlayScene::onGameResultSubmitOver);
}

void KvPlayScene::onGameResultSubmitOver(ServiceResult result) {
    if (!wentThrough(result))
        return;
    states().recordNetGameInfo(recordOfThisGame(GameRole::Creator, app().getNetFileID()));
    dueResult_ = DueResult::Created;
    states().FlushGameData();
}

void KvPlayScene::showCreatedDlg() {
    Node& content = dialog_->showCustomDlg(DlgBackground::Plain,
                                           {KvCustomDlgCmd::local("dialog_btn_ok", KvCommonDlgs::kNo, {0, -70})},
                                           Tag::ChallengeCreated);
    content.add(sprite("mplay_create_success.png"), {0, 146});
    addTimeRow(content, "mplay_your_score.png", {25, 40}, ownTime_, 36, {255, 255, 233});
}

// A challenge that the player has joined.

void KvPlayScene::startSubmitJoinGameResult() {
    dialog_->showLoadingBox(tr("mg_creating_game"));
    submitOwnTime(&KvPlayScene::onSubmitJoinGameOver);
}

void KvPlayScene::onSubmitJoinGameOver(ServiceResult result) {
    if (!wentThrough(result))
        return;
    dialog_->showLoadingBox(tr("mg_txt_uploading"));
    app().webClient().UploadFile(app().getNetJoinerFileID(), files().writablePath(kJoinedRecordFile),
                                 whileAlive(this, &KvPlayScene::onUploadJoinGameDataDone));
}

void KvPlayScene::onUploadJoinGameDataDone(ServiceResult result) {
    dialog_->hideDlg();
    runUnsent_ = result != ServiceResult::Ok;
    const std::string ownFileId = runUnsent_ ? std::string() : app().getNetJoinerFileID();
    const GameOutcome outcome = outcomeOf(ownTime_, opponentTime_);
    states().recordNetGameInfo(recordOfJoinedGame(outcome, ownFileId));
    // Paid in the same save that settles the game, which is never paid again.
    joinedPayout_ = settleBet(outcome, app().getNetCurBetMoney());
    dueResult_ = DueResult::Joined;
    states().FlushGameData();
}

void KvPlayScene::showMultiGameResultDlg(float own, float opponent) {
    const GameOutcome outcome = outcomeOf(own, opponent);
    const int amount = joinedPayout_;

    showBanner(false);
    Node& content = dialog_->showCustomDlg(DlgBackground::Large,
                                           {KvCustomDlgCmd::local("dialog_btn_ok", KvCommonDlgs::kNo, {0, -140})},
                                           Tag::ChallengeOver);
    content.add(sprite(pictureOf(outcome)), {0, 130});
    for (const float y : {60.0f, 10.0f})
        content.add(sprite("mplay_time_plate.png", {.anchor = anchor::kLeft}), {18, y});
    addTimeRow(content, "mplay_your_score.png", {10, 60}, own, 30, {133, 255, 0});
    addTimeRow(content, "mplay_enemy_score.png", {10, 10}, opponent, 30, {189, 6, 0});
    if (amount != 0) {
        content.add(currencyIcon(Currency::Coins), {-10, -50});
        content.add(label(std::to_string(amount), {.anchor = anchor::kLeft, .color = {255, 255, 211}}), {24, -50});
    }
    if (runUnsent_) // Under the button, where the panel has room for two lines.
        content.add(label(tr("mg_txt_run_unsent"), {.scale = 0.7f, .maxWidth = 560}), {0, -215});
}

} // namespace cliffhop
