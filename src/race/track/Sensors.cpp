/*
 * Places sensors, which notice contact without pushing back, and answers with map commands or a
 * vanishing bottle. A trigger swings between armed and fired through onTrigger() and
 * resetTrigger(), each of which runs its command only when fired_ really changes.
 */
#include "race/track/Sensors.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "race/physics/Bodies.h"
#include "race/track/TrackFields.h"

namespace cliffhop {

void KvTriggerObj::readOwnFields(TrackFields& fields) {
    fields.read("pts", points_);
    fields.read("rst_time", resetTime_);
    fields.read("on_trigger_cmd", onTriggerCommand_);
    fields.read("on_reset_cmd", onResetCommand_);
}

std::string_view KvTriggerObj::fault() const {
    // Fewer than two points are no fault; such a trigger is kept but gets no area.
    return points_.size() >= 2 && !boxBetween(points_[0], points_[1]) ? "its area is empty" : "";
}

void KvTriggerObj::onStart() {
    const auto shape = points_.size() >= 2 ? boxBetween(points_[0], points_[1]) : std::nullopt;
    if (!shape)
        return;
    area_.fixture = addFixture(*site().groundBody, *shape, {.isSensor = true});
    area_.attachTo(area_.fixture);
    // fired_ begins as true, so this call arms a new trigger and runs its reset command.
    resetTrigger();
}

void KvTriggerObj::onStop() {
    if (area_.fixture)
        site().groundBody->DestroyFixture(std::exchange(area_.fixture, nullptr));
}

void KvTriggerObj::onTrigger() {
    // fired_ is set before the command runs, so a command that leads back here cannot fire it
    // twice.
    if (!std::exchange(fired_, true))
        getDelegate()->executeMapCmd(onTriggerCommand_);
}

void KvTriggerObj::resetTrigger() {
    if (std::exchange(fired_, false))
        getDelegate()->executeMapCmd(onResetCommand_);
}

void KvTriggerObj::onTickResetTimer(float dt) {
    if (!fired_ || resetTime_ <= 0)
        return;
    firedFor_ += dt;
    // The time must be exceeded: with resetTime_ 2 and steps of 0.5, the fourth call reaches 2 and
    // the fifth resets.
    if (firedFor_ > resetTime_) {
        resetTrigger();
        firedFor_ = 0;
    }
}

void KvMapNoObj::onStart() {
    bottle_.body = addBody(*site().world, b2_staticBody, toMetres(position()));
    bottle_.attachTo(bottle_.body);
    bottle_.attachTo(addFixture(*bottle_.body, boxShape({22, 21}), {.isSensor = true}));

    bottle_.sprite = addSprite(frames().get("play_icon_nitrogen.png"));
    bottle_.sprite->run(
        repeatForever(sequence(moveTo(1, position() + Vec2{0, 10}), moveTo(1, position() + Vec2{0, -8}))));
}

void KvMapNoObj::playEatEffect() {
    // isStarted() is asked first, so a bottle that is not on the track is not marked as eaten.
    if (!isStarted() || std::exchange(eaten_, true))
        return;
    // Stopping removes the sprite with its actions, so this call cannot outlive the bottle.
    bottle_.sprite->stopAllActions();
    bottle_.sprite->run(sequence(spawn(scaleTo(0.5f, 0), fadeOut(0.5f)), call([this] { stopMapObject(); })));
}

} // namespace cliffhop
