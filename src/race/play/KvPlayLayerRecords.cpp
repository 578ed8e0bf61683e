// Recording the player's race, and playing other races beside it.
#include "race/play/KvPlayLayer.h"

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/app/Sound.h"
#include "core/app/StringTable.h"
#include "core/tables/MapRecords.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "race/bike/KvMotorCarObj.h"
#include "race/track/KvGameMap.h"
#include "race/track/Sensors.h"

#include <algorithm>

namespace cliffhop {
namespace {

using NameStyle = KvGameReplay::NameStyle;

// Capturing goes on during this delay, so the ghost rides on a little past the finish instead of
// stopping on the line.
constexpr float kSecondsUntilSaved = 0.5f;

constexpr int kGhostDepth = 190;
// Ghosts after the first go further back: 190, 180, 170. Each takes its own depth and the one
// above it, so they do not mix.
constexpr int kGhostDepthStep = 10;
constexpr float kGhostFadeSeconds = 0.5f;
constexpr int kRivalOpacity = 133;
constexpr int kWatchedOpacity = 166;
constexpr int kOwnRunOpacity = 199;
// The speed limit is 2000 pixels a second, shared out over the steps; at 50 steps a second it
// would be 40 pixels each.
constexpr float kWatchingCameraStep = 2000.0f / kFramesPerSecond; // Pixels.

/// Empty for a game mode that does not record.
std::string_view recordFileOf(GameMode mode) {
    switch (mode) {
    case GameMode::MultiCreate:
    case GameMode::Tournament: return kCreatedRecordFile;
    case GameMode::MultiJoin: return kJoinedRecordFile;
    default: return {};
    }
}

} // namespace

// Recording.

void KvPlayLayer::startRecording() {
    // An empty name means that this mode does not record; recorder_ is then not created, and the
    // other recording methods test for that.
    recordFile_ = recordFileOf(app().getGameMode());
    if (recordFile_.empty() || !bike_)
        return;
    recorder_ = std::make_unique<KvGameReplay>(RaceRecord{
        .mapId = app().getCurMapID(),
        .stageId = app().getCurStageID(),
        .riderId = bike_->getRiderModel().id,
        .motorId = bike_->getMotorModel().id,
        .ratio = config().getDefaultRecordRatio(),
    });
    // The starting pose becomes frame 0, before any step is counted.
    recorder_->recordGameFrame(bike_->sprites());
    stepsSinceRecorded_ = 0;
    capturing_ = true;
}

// Keeps one frame for every `ratio` steps: with a ratio of 3, the third, sixth and ninth step are
// recorded. recorder_ needs no test, since capturing_ is set only after it has been created.
void KvPlayLayer::recordStep() {
    if (capturing_ && ++stepsSinceRecorded_ >= recorder_->record().ratio) {
        stepsSinceRecorded_ = 0;
        recorder_->recordGameFrame(bike_->sprites());
    }
}

void KvPlayLayer::onActTagTrigger(int id) {
    if (recorder_)
        recorder_->recordGameEvent(KvMapRecEvent::Type::Trigger, id);
}

// The outcome is stamped at once, so it marks the frame of the finish or crash, while the file is
// written later with the frames that still follow.
void KvPlayLayer::endRecording(bool finished, float finishTime) {
    if (!recorder_)
        return;
    recorder_->recordOutcome(finished, finishTime);
    runAfter(kSecondsUntilSaved, &KvPlayLayer::onFinishRecCurGame);
}

void KvPlayLayer::onFinishRecCurGame() {
    // Stopped before saving, so that no frame is added to a record already written.
    capturing_ = false;
    if (!recorder_->saveGameReplayToFile(files().writablePath(recordFile_)))
        logLine("the record of the race could not be saved");
}

// Loading the ghosts.

void KvPlayLayer::loadGhosts() {
    // The order of the branches matters: a watched challenge is picked out first, and whatever
    // else is watched plays the shipped run. A created challenge has no ghost.
    const GameMode mode = app().getGameMode();
    if (watching_ && mode == GameMode::MultiWatch) {
        loadWatchedChallenge();
    } else if (watching_ || (mode == GameMode::Career && challenger_)) {
        loadShippedGhost();
    } else if (mode == GameMode::MultiJoin) {
        // addGhost() returns null when the record cannot be loaded; the race then goes on without
        // a rival.
        if (KvGameReplay* creator = addGhost(kDownloadedRecordFile, kGhostDepth, kRivalOpacity))
            creator->setRecPlayerName(*this, app().getNetCreatorName(), NameStyle::Plain);
    } else if (mode == GameMode::Tournament) {
        loadTournamentGhosts();
    }
}

/// Either run may be missing, when it never reached the record storage.
void KvPlayLayer::loadWatchedChallenge() {
    KvGameReplay* opponent = addGhost(kJoinedRecordFile, kGhostDepth - kGhostDepthStep, kWatchedOpacity);
    if (opponent)
        opponent->setRecPlayerName(*this, app().getNetCreatorName(), NameStyle::Red);
    KvGameReplay* own = addGhost(kDownloadedRecordFile, kGhostDepth, kOwnRunOpacity);
    if (own)
        own->setRecPlayerName(*this, tr("mg_txt_youname"), NameStyle::Plain);
    // The camera starts on the player's own run if there is one. This has to be a cut, because
    // watchGhosts() moves the camera only a limited way each step.
    if (KvGameReplay* first = own ? own : opponent)
        camera_.jumpTo(first->position());
}

void KvPlayLayer::loadShippedGhost() {
    if (!hasShippedRecord()) {
        // With no run to race against, the challenge is dropped and the race goes on as an
        // ordinary one.
        challenger_ = false;
        return;
    }
    // addGhost() reads only from the writable folder, so the asset is copied there first.
    app().copyResToDataDir(shippedRecordName(app().getCurMapID(), app().getCurStageID()), kCareerRecordFile);
    KvGameReplay* ghost = addGhost(kCareerRecordFile, kGhostDepth, challenger_ ? kRivalOpacity : kWatchedOpacity);
    if (ghost && challenger_)
        ghost->setRecPlayerName(*this, stage_->getChallengerName(), NameStyle::Plain);
    else if (ghost)
        camera_.jumpTo(ghost->position());
}

void KvPlayLayer::loadTournamentGhosts() {
    int depth = kGhostDepth;
    for (const Ref<KvPlayerInfo>& opponent : app().tournamentOpponents()) {
        if (KvGameReplay* ghost = addGhost(opponent->localFile, depth, kRivalOpacity))
            ghost->setRecPlayerName(*this, opponent->name, NameStyle::Plain);
        // Lowered even when a record fails to load, so an opponent's depth depends only on the
        // place in the list: the third is at 170 with or without the second.
        depth -= kGhostDepthStep;
    }
}

// Returns null, and adds nothing, when the name is not a plain file name or the record does not
// load. ghosts_ owns the ghost; the returned pointer stays good when the vector grows, because
// only the unique_ptr moves.
KvGameReplay* KvPlayLayer::addGhost(std::string_view file, int depth, int opacity) {
    auto ghost = std::make_unique<KvGameReplay>();
    if (!isPlainFileName(file) || !ghost->loadGameReplayFromFile(files().writablePath(file)))
        return nullptr;
    ghost->setDelegate(this);
    ghost->playGameRec(*this, depth);
    // The sprites exist only after playGameRec(), so the fade from nothing to `opacity` has to
    // follow it.
    ghost->setReplaySptOpacity(0);
    ghost->playFadtoEffect(opacity, kGhostFadeSeconds);
    return ghosts_.emplace_back(std::move(ghost)).get();
}

// Playing them.

float KvPlayLayer::firstGhostFinishTime() const {
    // Only the first ghost counts, which in a joined challenge is the creator's.
    return ghosts_.empty() ? kNoFinishTime : ghosts_.front()->record().finishTime;
}

// Every ghost moves on at each step, even when the race is decided. Only the first to cross the
// line before the player sets ghostFinishedFirst_; one that crosses after the player changes
// nothing.
void KvPlayLayer::raceGhosts() {
    for (const auto& ghost : ghosts_) {
        ghost->onReplayFrame();
        if (ghostFinishedFirst_ || finished_ || !ghost->hasCrossedFinish())
            continue;
        ghostFinishedFirst_ = true;
        if (app().getGameMode() != GameMode::Tournament)
            sound().playGameSound("se_race_vectory");
    }
}

// The camera follows the ghost that is furthest right among those still running; on equal x the
// earlier one in the list keeps the lead. When all are over, the camera stays where it is.
void KvPlayLayer::watchGhosts() {
    KvGameReplay* leader = nullptr;
    for (const auto& ghost : ghosts_) {
        if (ghost->isOver())
            continue;
        ghost->onReplayFrame();
        if (!leader || ghost->position().x > leader->position().x)
            leader = ghost.get();
    }
    if (!leader)
        return;

    // Only the leader acts on the track. A ghost that takes the lead later hands over, in one go,
    // all the events it has reached by then.
    for (const KvMapRecEvent& event : leader->takeDueEvents())
        onActReplayEvent(event);

    // If the leader is 100 pixels away and the step is 40, the camera covers 40 of them. Division
    // happens only when the length exceeds the step, so it is never zero.
    const Vec2 way = leader->position() - camera_.target();
    const float length = way.length();
    camera_.updateCameraPos(length > kWatchingCameraStep ? camera_.target() + way / length * kWatchingCameraStep
                                                         : leader->position());
    applyCamera();
}

// Repeats on the track what the recorded rider set off. A bottle only shows its effect, since a
// ghost has no engine to boost. An id that the track does not have is passed over.
void KvPlayLayer::onActReplayEvent(const KvMapRecEvent& event) {
    if (event.type == KvMapRecEvent::Type::Nitro) {
        if (auto* bottle = track_->find<KvMapNoObj>(event.objectId))
            bottle->playEatEffect();
    } else if (auto* trigger = track_->find<KvTriggerObj>(event.objectId)) {
        trigger->onTrigger();
    }
}

// Called from inside a ghost's onReplayFrame(), while raceGhosts() or watchGhosts() walks through
// ghosts_, so nothing reached from here may add or remove ghosts.
void KvPlayLayer::onPlayRecOver(KvGameReplay& /*record*/) {
    if (std::ranges::all_of(ghosts_, [](const auto& ghost) { return ghost->isOver(); }))
        reportGhostsOver();
}

// The flag is set before the call, so the listener hears of it once.
void KvPlayLayer::reportGhostsOver() {
    if (!std::exchange(ghostsOver_, true))
        listener().onPlayGameRecOver();
}

} // namespace cliffhop
