// What the bike runs into, and the two ends of a race: the crash and the finish.
#include "race/play/KvPlayLayer.h"

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/app/Sound.h"
#include "core/save/GameStates.h"
#include "core/tables/MapRecords.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "race/bike/KvMotorCarObj.h"
#include "race/play/RaceContacts.h"
#include "race/track/KvGameMap.h"
#include "race/track/Sensors.h"

#include <algorithm>

namespace cliffhop {
namespace {

// At 200 pixels this is above the 150 of the full-size picture, so the bike's own blast is drawn
// at scale 1.
constexpr float kBlastRadius = toMetres(200);
constexpr float kFullSizeBlastRadius = toMetres(150); // The smallest that is drawn at the picture's own size.
constexpr float kBlastImpulse = 1;
constexpr int kExplosionDepth = 210;
constexpr float kExplosionFrameSeconds = 0.05f;

// Both delays are longer than kSecondsUntilSaved, so a record that ends with the race is written
// before the listener hears of the result.
constexpr float kSecondsAfterFinish = 1;
constexpr float kSecondsAfterCrash = 2;
constexpr int kFlipsForDailyMission = 3;
constexpr int kTournamentFinished = 1;

bool isChallengeRace() {
    return app().getGameMode() == GameMode::MultiCreate || app().getGameMode() == GameMode::MultiJoin;
}

bool isTournamentMatch() {
    return app().getGameMode() == GameMode::Tournament;
}

void reportToChallenges(RaceReport report, FlipCount flips) {
    states().updateMissionState(report, app().getCurMapID(), app().getCurStageID(), flips.front, flips.back);
}

// The conditions are independent. A win with full lives, three front flips and three back flips
// reports four daily tasks, and the challenges are told of the win in every case.
void reportWinToMissions(FlipCount flips) {
    if (app().lifeCount.value() >= config().getLifeMaxCount())
        states().updaDailyMissionState(DailyTask::WinWithAllLives);
    if (flips.front >= kFlipsForDailyMission)
        states().updaDailyMissionState(DailyTask::FrontFlips);
    if (flips.back >= kFlipsForDailyMission)
        states().updaDailyMissionState(DailyTask::BackFlips);
    states().updaDailyMissionState(DailyTask::WinRace);
    reportToChallenges(RaceReport::Won, flips);
}

} // namespace

void KvPlayLayer::runAfter(float seconds, void (KvPlayLayer::*step)()) {
    run(sequence(delay(seconds), call([this, step] { (this->*step)(); })));
}

// Runs once the world's step is over, because explosions and impulses must not happen inside it.
// Triggers and bottles are handled in every state, crashes only while racing.
void KvPlayLayer::actOnContacts() {
    const RaceContacts::Report met = contacts_->takeReport();
    for (KvTriggerObj* trigger : met.triggers)
        track_->onContactedTrigger(*trigger);
    for (KvMapNoObj* bottle : met.bottles)
        eatNitrogenBoost(*bottle);

    // The report has been emptied by now, so hits met outside the race are dropped and cannot
    // count later.
    if (state_ != State::Racing)
        return;
    if (met.headHit) {
        noteCrash(Crash::HeadHit);
        bike_->playerDie();
    }
    // Tested apart from the head hit, so one step can bring both; noteCrash() then keeps HeadHit.
    // hasExploded() stops a wreck that lies on a hazard from blowing up again at each step.
    if ((met.chassisHit || met.hazardTouched) && !bike_->hasExploded()) {
        noteCrash(met.hazardTouched ? Crash::Hazard : Crash::ChassisHit);
        explodeBike();
    }
}

// One bottle can stand in a report several times, once for each pair of touching fixtures, so the
// isEaten() test has to come first.
void KvPlayLayer::eatNitrogenBoost(KvMapNoObj& bottle) {
    if (bottle.isEaten())
        return;
    bottle.playEatEffect();
    // There is no recorder in game modes that do not record.
    if (recorder_)
        recorder_->recordGameEvent(KvMapRecEvent::Type::Nitro, bottle.id());
    bike_->startNOBoosting(KvMotorCarObj::kNitroSeconds, NitroSource::Bottle);
    track_->exemptFromRelease(bottle);
}

void KvPlayLayer::explodeBike() {
    bike_->motorExplode();
    // Behind the chassis, so that the wreck is thrown on along the track.
    const auto x = static_cast<float>(GameApp::getRandomInt(0, 40) - 50);
    const auto y = static_cast<float>(GameApp::getRandomInt(0, 40) - 20);
    makeExplode(bike_->body(BikePart::Chassis).GetPosition() + toMetres(Vec2{x, y}), kBlastRadius, kBlastImpulse);
}

// Pushes bodies away from `centre`, weaker with distance: with a radius of 200 pixels, a body 50
// pixels away gets 0.75 of `force`, and one at the edge gets nothing. Distance is measured to the
// body's position, not to its nearest side.
void KvPlayLayer::makeExplode(const b2Vec2& centre, float radius, float force) {
    aabbQueryAllBodiesInAreaCallBack nearby;
    world_->QueryAABB(&nearby, {centre - b2Vec2{radius, radius}, centre + b2Vec2{radius, radius}});
    for (b2Body* body : nearby.bodies) {
        b2Vec2 away = body->GetPosition() - centre;
        const float distance = away.Normalize(); // A vector without length stays as it is.
        // The query covers a square, whose corners lie beyond the radius. Without the distance
        // test the factor would turn negative there and pull bodies inward.
        if (body->GetType() == b2_dynamicBody && distance <= radius)
            body->ApplyLinearImpulseToCenter(force * (1 - distance / radius) * away, true);
    }

    Sprite* blast = add(make<Sprite>(explosionFrames_.front()), toPixels(centre), kExplosionDepth);
    // A radius of 75 pixels would give half size; above 150 the picture does not grow.
    blast->setScale(std::min(radius / kFullSizeBlastRadius, 1.0f));
    blast->run(sequence(animate(explosionFrames_, kExplosionFrameSeconds), removeSelf()));
    sound().playGameSound("se_explode");
}

// The first cause stays, and after the finish none is taken.
void KvPlayLayer::noteCrash(Crash cause) {
    if (crash_ == Crash::None && !finished_)
        crash_ = cause;
}

// Shares its guard with motorReachFinalPoint(), so whichever comes first decides the race. state_
// is left alone here: contacts go on being handled until gameOverLose() runs.
void KvPlayLayer::motorCrushed(KvMotorCarObj& bike) {
    if (finished_ || crashed_)
        return;
    sound().playGameSound("se_race_failed");
    app().deviceVibrate();
    camera_.clearSpeed();
    bike.endBoosts();
    bike.shutDownEngine(); // After a fall it would drone on behind the results.
    crashed_ = true;
    clockRunning_ = false;
    runAfter(kSecondsAfterCrash, &KvPlayLayer::gameOverLose);

    // A tournament crash ends the record with the time so far. A challenge race ends it only on
    // the last life, and kNoFinishTime keeps its ghost from ever counting as finished.
    if (isTournamentMatch())
        endRecording(false, raceTime());
    else if (isChallengeRace() && app().lifeCount.value() <= 1)
        endRecording(false, kNoFinishTime);
}

void KvPlayLayer::motorReachFinalPoint(KvMotorCarObj& bike) {
    if (finished_ || crashed_)
        return;
    camera_.clearSpeed();
    if (!ghostFinishedFirst_)
        sound().playGameSound("se_race_vectory");
    bike.endBoosts();
    bike.shutDownEngine();
    clockRunning_ = false;
    finished_ = true;
    // A crash may have been noted before the line was reached; the finish overrides it, and
    // finished_ stops noteCrash() from setting another.
    crash_ = Crash::None;

    // Online races are decided by their times, elsewhere.
    const bool beaten = ghostFinishedFirst_ && !isChallengeRace() && !isTournamentMatch();
    // A ghost that came in first turns the player's finish into a loss, but not in challenge or
    // tournament races.
    runAfter(kSecondsAfterFinish, beaten ? &KvPlayLayer::gameOverLose : &KvPlayLayer::gameOverWin);
    endRecording(true, raceTime());
}

// Win and loss share the exchange on state_, so only the first of them to run reports anything.
void KvPlayLayer::gameOverWin() {
    if (std::exchange(state_, State::Over) == State::Over)
        return;
    sound().stopSoundBackground();
    if (isChallengeRace()) {
        // Without a stage the race is worth 0 experience.
        app().addExp(stage_ ? stage_->getExp() : 0);
        listener().onMultiGameOver(raceTime(), firstGhostFinishTime());
    } else if (isTournamentMatch()) {
        listener().onTmtGameOver(kTournamentFinished, raceTime());
    } else {
        listener().onGameWin(raceTime());
    }
    reportWinToMissions(bike_->totalFlips());
}

// Also the end of a crashed challenge or tournament race: the listener gets onGameLose() there,
// not the online calls of gameOverWin().
void KvPlayLayer::gameOverLose() {
    if (std::exchange(state_, State::Over) == State::Over)
        return;
    reportToChallenges(RaceReport::Lost, bike_->totalFlips());
    // Needed for losses that never went through endRecording(), such as a challenge crash with
    // lives left.
    capturing_ = false;
    sound().stopSoundBackground();
    listener().onGameLose();
}

} // namespace cliffhop
