// The run-up to a match: the service names the opponents, they take their slots one by one, their ghosts are fetched
// one after another, and the countdown sends the player to the race.
#include "online/tournament/KvTournamentScene.h"

#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/scenes/KvLoadingScene.h"
#include "core/tables/GameTables.h"
#include "engine/files/Files.h"
#include "kit/http/KvDownloader.h"
#include "network/RacingNetworkHelp.h"
#include "online/tournament/TournamentRules.h"
#include "race/scene/RaceRules.h"

#include <algorithm>
#include <cstdlib>

namespace cliffhop {
namespace {

using Readiness = KvPlayerInfo::Readiness;

constexpr float kAdPercent = 50;
constexpr int kAdChanceId = 1;
constexpr int kSlotsPerRow = 3;
// setPlayerReady finds the badge again by this tag.
constexpr int kReadyBadgeTag = 87;
constexpr std::string_view kDownloadTimer = "download";
constexpr float kDownloadSeconds = 20;
constexpr int kCountFrom = 5;

/// From the middle of the window.
Vec2 slotPlace(int slot) {
    // Slots fill row by row. Slot 4 is in column 4 % 3 = 1 and row 4 / 3 = 1, which gives x = -330
    // + 230 = -100 and y = 130 - 220 = -90.
    return {static_cast<float>(-330 + slot % kSlotsPerRow * 230), static_cast<float>(130 - slot / kSlotsPerRow * 220)};
}

Ref<Node> namePlate(const KvPlayerInfo& entry) {
    const auto plate = sprite("tournament_namebg.png");
    const Vec2 middle = plate->size().center();
    plate->add(label(entry.name, {.scale = 0.8f, .maxWidth = 116}), middle + Vec2{26, 0});
    plate->add(label(formatText("lv %d", entry.level), {.scale = 0.6f}), {33, middle.y});
    return plate;
}

// Needs an entry whose box already has its badge, so onInitPlayerInfo must have run for it.
void setPlayerReady(KvPlayerInfo& entry, bool ready) {
    entry.readiness = ready ? Readiness::Ready : Readiness::Shown;
    entry.slotPicture->setFrame(ready ? "tournament_ready_bg.png" : "tournament_getready_bg.png");
    entry.slotPicture->childByTag(kReadyBadgeTag)->setVisible(ready);
}

auto hasReadiness(Readiness readiness) {
    return [readiness](const Ref<KvPlayerInfo>& entry) { return entry->readiness == readiness; };
}

} // namespace

// Finding opponents.

void KvTournamentScene::startCreateGameRoom() {
    // The box stays up through both requests and is hidden in onCreateGameRoomCallback. Until then
    // the back key is ignored.
    dialog_->showLoadingBox(tr("tm_txt_create_room"));
    app().requestCheckNetUserState(whileAlive(this, &KvTournamentScene::onCheckNetUserStateDone));
    if (app().getPseRandomProp(kAdPercent, kAdChanceId))
        app().showInterAD();
}

void KvTournamentScene::onCheckNetUserStateDone(bool registered) {
    if (registered)
        createGameRoom();
    else
        alertAndClose("tm_txt_create_room_failed");
}

void KvTournamentScene::createGameRoom() {
    const KvTournamentInfo* tournament = currentTournament();
    // Without a match to play there is no map or stage to ask opponents for.
    if (!tournament || tournament->matches.empty())
        return alertAndClose("tm_txt_create_room_failed");

    const GetSampleGameListArgs wanted = opponentsWanted(*tournament, states().getCurTournamentIndex());
    app().setGameMode(GameMode::Tournament);
    app().setCurMapID(wanted.mapId);
    app().setCurStageID(wanted.stageId);
    app().webClient().GetSampleGameList(wanted, whileAlive(this, &KvTournamentScene::onCreateGameRoomCallback));
}

void KvTournamentScene::onCreateGameRoomCallback(ServiceResult result, const std::vector<SampleGameList>& runs) {
    dialog_->hideDlg();
    if (result == ServiceResult::Ok)
        after("lay out", 0.2f, [this, runs] { updateTournamentList(runs); });
    else
        alertAndClose("tm_txt_create_room_failed");
}

void KvTournamentScene::updateTournamentList(std::span<const SampleGameList> runs) {
    // The draw may give fewer entries than there are slots. Each slot gets a box all the same, and
    // those without an entry keep the unknown picture.
    grid_ = drawGrid(runs);
    for (int slot = 0; slot < kGridSlots; ++slot) {
        Sprite* box = add(sprite("tournament_unknow.png"), size().center() + slotPlace(slot), Order::Grid);
        if (slot < std::ssize(grid_))
            grid_[static_cast<std::size_t>(slot)]->slotPicture = box;
    }
    // Set last, because from the next tick on showArrivals uses the pictures just assigned.
    phase_ = Phase::Arrivals;
}

// The grid.

void KvTournamentScene::update(float seconds) {
    if (phase_ == Phase::Arrivals)
        showArrivals(seconds);
    else if (phase_ == Phase::Ghosts && std::ranges::all_of(opponents(), hasReadiness(Readiness::Ready)))
        startCountdown();
}

void KvTournamentScene::showArrivals(float seconds) {
    arrivalSeconds_ += seconds;
    for (const Ref<KvPlayerInfo>& entry : grid_) {
        // Delays are measured from the start of the arrivals. onInitPlayerInfo moves the entry
        // from Hidden to Shown, so each is set up once.
        if (entry->readiness == Readiness::Hidden && entry->appearDelay <= arrivalSeconds_)
            onInitPlayerInfo(*entry);
    }
    // Downloads begin only when all entries are on the grid, since finishing one changes the
    // opponent's box and badge.
    if (std::ranges::none_of(grid_, hasReadiness(Readiness::Hidden))) {
        phase_ = Phase::Ghosts;
        downloadTagGame();
    }
}

void KvTournamentScene::onInitPlayerInfo(KvPlayerInfo& entry) {
    Sprite& box = *entry.slotPicture;
    const Vec2 middle = box.size().center();
    if (const KvRiderModel* rider = app().getTagRiderModelByID(entry.riderId))
        box.add(sprite(rider->picture), middle + Vec2{0, 18});
    box.add(namePlate(entry), {middle.x, 40});
    // Must be added before setPlayerReady, which looks the badge up and hides it.
    box.add(sprite("tournament_title_ready.png"), middle + Vec2{46, 52}, 10)->setTag(kReadyBadgeTag);
    setPlayerReady(entry, false);

    // Slot 0 is the player, who can press the button from now on.
    if (entry.slot == 0) {
        readyButton_->setEnabled(true);
        readyButton_->setOpacity(255);
    }
}

void KvTournamentScene::btnReadyPress() {
    playButtonSound();
    // During the countdown the button may be blushing, so the effect is stopped and its colour put
    // back.
    readyButton_->stopAllActions();
    readyButton_->setColor(kWhite);
    readyButton_->setEnabled(false);
    readyButton_->setOpacity(128);
    setPlayerReady(*grid_.front(), true);
}

bool KvTournamentScene::isPlayerReady() const {
    return grid_.front()->readiness == Readiness::Ready;
}

// The ghosts.

void KvTournamentScene::downloadTagGame() {
    std::vector<Ref<KvPlayerInfo>> waiting;
    // Shown means that the ghost is still to be fetched. Each finished download turns one opponent
    // to Ready and calls this method again, so the list shrinks by one each time and the chain
    // ends when it is empty.
    std::ranges::copy_if(opponents(), std::back_inserter(waiting), hasReadiness(Readiness::Shown));
    if (waiting.empty())
        return;

    const Ref<KvPlayerInfo> opponent = waiting[static_cast<std::size_t>(lrand48()) % waiting.size()];
    // Or else, should no new one come, the slot's ghost from an earlier match would ride this track.
    removeFile(files().writablePath(opponent->localFile));
    if (opponent->fileId.empty())
        return onDownloadTagGameDone(*opponent);

    // The limit holds for each download by itself, since the timer is stopped on completion and
    // started anew for the next.
    after(kDownloadTimer, kDownloadSeconds, [this] { onDownloadTimeout(); });
    app().webClient().DownloadFile(
        opponent->fileId, opponent->localFile,
        whileAlive(this, [this, opponent](ServiceResult) { onDownloadTagGameDone(*opponent); }));
}

// An opponent whose ghost did not come still has a time to beat.
void KvTournamentScene::onDownloadTagGameDone(KvPlayerInfo& opponent) {
    // Stopped before the next download starts, or an old timer could end the match while a later
    // ghost is coming.
    stopTimer(kDownloadTimer);
    setPlayerReady(opponent, true);
    downloadTagGame();
}

void KvTournamentScene::onDownloadTimeout() {
    KvDownloader::cancelAllDownloader();
    // Stops the polling in update too, so no countdown can start behind the alert. Closing the
    // alert then leaves the lobby.
    stopMatch();
    alertAndClose("tm_txt_nettimeout");
}

// The countdown.

void KvTournamentScene::startCountdown() {
    // Changed before anything else, so that the next tick of update does not start a second
    // countdown.
    phase_ = Phase::Countdown;
    if (!isPlayerReady())
        readyButton_->run(blush());
    onCounterTick(kCountFrom);
}

// Each call shows one figure and arranges the next call when its actions end. Figures 5 to 1 take
// 0.2 + 1 = 1.2 seconds each and the fade at 0 takes 0.5, so the call with -1 comes after about
// 6.5 seconds. Only then is it decided whether the player was ready, so the button counts up to
// the end.
void KvTournamentScene::onCounterTick(int count) {
    countdown_->stopAllActions();
    countdown_->setVisible(count >= 0);
    timer_->setVisible(count >= 0);
    if (count < 0) {
        if (isPlayerReady())
            return gotoGameScene();
        app().setIsShowTmWarning(true);
        return hideScene();
    }

    sound().playGameSound("se_timertick");
    const auto next = [this, count] { onCounterTick(count - 1); };
    // There is no picture for 0: the 1 still on display fades out.
    if (count == 0)
        return countdown_->run(sequence(fadeOut(0.5f), call(next)));

    countdown_->setFrame(formatText("tournament_countdown_%d.png", count));
    // Both start from zero, since the picture grows and fades in to full from there.
    countdown_->setScale(0);
    countdown_->setOpacity(0);
    countdown_->run(sequence(spawn(scaleTo(0.2f, 1), fadeIn(0.2f)), delay(1), call(next)));
}

void KvTournamentScene::gotoGameScene() {
    // From here on hideScene returns at once.
    leaving_ = true;
    stopMatch();
    // Replaces the list of an earlier match. The player's own entry is left out.
    app().tournamentOpponents().assign(opponents().begin(), opponents().end());
    KvLoadingScene::switchScene(Destination::Race);
}

} // namespace cliffhop
