// The end of a tournament match. The run goes to the service to become someone else's opponent, but the match is
// decided here, whether or not that succeeds.
#include "core/app/GameApp.h"
#include "core/app/SpendJewels.h"
#include "core/save/GameStates.h"
#include "core/tables/MapRecords.h"
#include "engine/files/Files.h"
#include "network/RacingNetworkHelp.h"
#include "race/play/KvPlayLayer.h"
#include "race/results/StageRules.h"
#include "race/scene/KvPlayScene.h"
#include "race/scene/RaceRules.h"

namespace cliffhop {
namespace {

/// Jewels to race a lost match again: this many for each tournament up to the current one.
constexpr int kRetryPriceStep = 10;
// The lost match's price and caption are drawn at this same height, -90, to lie on the button.
constexpr Vec2 kButtonPlace{0, -90};

// The close button answers kNo under both verdicts; only `button` differs. The content is returned
// so that the caller can draw more on it.
Node& showVerdict(KvCommonDlgs& dialog, DlgTag tag, std::string_view picture, std::string_view textKey,
                  const KvCustomDlgCmd& button) {
    Node& content = dialog.showCustomDlg(
        DlgBackground::Plain, {KvCustomDlgCmd::named("dialog_btn_close", KvCommonDlgs::kNo, {230, 160}), button}, tag);
    content.add(sprite(picture, {.scale = 0.6f}), {0, 80});
    content.add(paragraph(tr(textKey), {420, 120}, HAlign::Center, VAlign::Center), {0, 5});
    return content;
}

} // namespace

// Ends the race in every mode, but only a tournament goes on to a verdict. The result and time are
// kept in members because both the submission and the later verdict read them.
void KvPlayScene::onTmtGameOver(int result, float time) {
    endRace();
    if (app().getGameMode() != GameMode::Tournament)
        return;
    matchResult_ = result;
    ownTime_ = time;
    startCreateSampleGameInfo();
}

// Starts a chain of three requests: create the game, upload the recording, finish the game. Each
// callback starts the next, and a failure at any step goes straight to endSubmission, so the
// verdict comes either way. uploading_ stays set until showTmtGameResult clears it.
void KvPlayScene::startCreateSampleGameInfo() {
    uploading_ = true;
    dialog_->showLoadingBox(tr("tm_txt_submit_game"));
    app().webClient().CreateSampleGame({.mapId = app().getCurMapID(),
                                        .stageId = app().getCurStageID(),
                                        .carId = states().getCurSeledCar(),
                                        .playerName = states().getNetPlayerName(),
                                        .playerImage = states().getCurSeledRider(),
                                        .playerLevel = states().getCurLevel()},
                                       whileAlive(this, &KvPlayScene::startCreateSampleGameCallback));
}

void KvPlayScene::startCreateSampleGameCallback(ServiceResult result, int gameId, const std::string& fileId) {
    if (result != ServiceResult::Ok)
        return endSubmission();
    // Kept for FinishSampleGame, since the upload's callback brings only a result.
    sampleGameId_ = gameId;
    app().webClient().UploadFile(fileId, files().writablePath(kCreatedRecordFile),
                                 whileAlive(this, &KvPlayScene::onUploadSampleGameDone));
}

void KvPlayScene::onUploadSampleGameDone(ServiceResult result) {
    if (result != ServiceResult::Ok)
        return endSubmission();
    // The service gets whole milliseconds: 12.5 seconds are sent as 12500.
    app().webClient().FinishSampleGame(
        {.gameId = sampleGameId_, .gameResult = matchResult_, .playerScore = toMilliseconds(ownTime_)},
        whileAlive(this, &KvPlayScene::onFinishSampleGameCallback));
}

// The result is ignored because success and failure lead to the same verdict.
void KvPlayScene::onFinishSampleGameCallback(ServiceResult) {
    endSubmission();
}

// The loading box goes first, and the verdict's dialog follows 0.2 seconds later.
void KvPlayScene::endSubmission() {
    dialog_->hideDlg();
    after("match result", 0.2f, [this] { showTmtGameResult(); });
}

// Reached after the submission, and again from StoreSceneDismissed when the player went for jewels
// to retry. It must therefore bear being run twice for a lost match, which it does by setting the
// same Failed state and showing the offer again.
void KvPlayScene::showTmtGameResult() {
    uploading_ = false;
    if (!playLayer_)
        return;
    // Without a valid tournament there is nothing to judge or advance, so the player goes back to
    // the tournament scene.
    KvTournamentInfo* tournament = currentTournament();
    if (!tournament)
        return gotoTournamentScene();

    showBanner(false);
    if (winsMatch(matchResult_, ownTime_, app().tournamentOpponents())) {
        // Tracked before advanceSchedule, which moves both numbers: the first match of the first
        // tournament is reported as 1-1, where afterwards it would be 1-2.
        app().trackEventWithParams(
            "tmt_win", 0,
            formatText("level=%d-%d", states().getCurTournamentIndex() + 1, tournament->getCurSchedule() + 1));
        advanceSchedule(*tournament);
        // advanceSchedule leaves the state at Won only after the last match of the last
        // tournament; otherwise it is Running.
        showMatchWon(states().getCurTournamentState() == TournamentState::Won);
    } else {
        states().setCurTournamentState(TournamentState::Failed);
        showMatchLost(tournament->type * kRetryPriceStep);
    }
    // One flush serves both branches, as neither advanceSchedule nor the Failed state is saved on
    // its own.
    states().FlushGameData();
}

void KvPlayScene::showMatchWon(bool wonAll) {
    // OK answers kNo just as the close button does, because a won match leaves nothing to choose.
    showVerdict(*dialog_, Tag::MatchOver, "mplay_result_win.png", wonAll ? "tm_txt_winall" : "tm_txt_passgame",
                KvCustomDlgCmd::local("dialog_btn_ok", KvCommonDlgs::kNo, kButtonPlace));
}

void KvPlayScene::showMatchLost(int retryPrice) {
    Node& content = showVerdict(*dialog_, Tag::MatchOver, "mplay_result_lose.png", "tm_txt_losegame",
                                KvCustomDlgCmd::named("dialog_btn_blank2", KvCommonDlgs::kYes, kButtonPlace));
    content.add(currencyIcon(Currency::Jewels, {.scale = 0.7f}), {-60, -90}, 9);
    content.add(label(std::to_string(retryPrice), {.anchor = anchor::kLeft, .color = {233, 223, 99}}), {-38, -90}, 9);
    content.add(sprite("play_txt_tryagain.png"), {40, -90}, 9);
}

void KvPlayScene::retryMatch() {
    // The index counts from 0, so index 2, the third tournament, gives 3 * 10 = 30 jewels.
    const int price = (states().getCurTournamentIndex() + 1) * kRetryPriceStep;
    if (states().getDiamond() < price)
        return openStorScene(Errand::MatchRetry);

    spendJewels(price, Spending::Other, "tournament_replay", currentStageCode());
    // Takes back the Failed state set with the verdict. The schedule is untouched, so the same
    // match is raced again.
    states().setCurTournamentState(TournamentState::Running);
    states().FlushGameData();
    app().lifeCount = 1;
    restartGame(Run::Ride);
}

} // namespace cliffhop
