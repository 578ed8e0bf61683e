/*
 * Carries out the text commands of triggers and handles the firing of the triggers themselves. A
 * text is split into commands, each is parsed into an id and three numbers, and the matching
 * setter finds the object at once. Effects with a delay then go through applyLater(), which holds
 * the object weakly until its turn comes.
 */
#include "race/track/KvGameMap.h"

#include "core/base/ListText.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "race/physics/Kvb2Utils.h"
#include "race/track/KvJointObj.h"
#include "race/track/KvMapWidget.h"
#include "race/track/Sensors.h"
#include "race/track/TrackFields.h"

#include <algorithm>

namespace cliffhop {
namespace {

void enableJointMotor(KvJointObj& joint, bool on, float speed, float torque) {
    joint.setMotor(on, speed, torque);
}

// Box2D itself ignores an impulse on a body that is not dynamic.

void applyRForceToMapObj(KvMapWidget& widget, float impulse) {
    if (b2Body* body = widget.body())
        body->ApplyAngularImpulse(impulse, true);
}

// The impulse acts at the centre of mass, so it adds no spin.
void applyLForceToMapObj(KvMapWidget& widget, Vec2 impulse) {
    if (b2Body* body = widget.body())
        body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

} // namespace

void KvGameMap::executeMapCmd(std::string_view text) {
    for (const std::string_view command : splitText(text, ';')) {
        // A piece this short ends the whole text, not just itself: "enable,3,1;-;setmove,4,1"
        // enables 3 and leaves 4 alone.
        if (command.size() <= 2)
            return;
        executeOne(command);
    }
}

void KvGameMap::executeOne(std::string_view command) {
    const auto field = [&](int index) { return Kvb2Utils::getCmdParam(command, index, ','); };
    const std::string_view name = field(0);
    const int id = toInt(field(1));
    const std::array numbers{Kvb2Utils::getNumber(field(2)), Kvb2Utils::getNumber(field(3)),
                             Kvb2Utils::getNumber(field(4))};
    // One bad number drops the whole command, even if that command does not use it.
    if (!std::ranges::all_of(numbers, isSaneNumber))
        return;
    // Cuts toward zero, so -2.7 becomes -2 and a flag of 1.9 still counts as 1.
    const auto whole = [&](std::size_t index) { return std::trunc(numbers[index]); };

    if (name == "remove")
        removeTagItem(id, numbers[0]);
    else if (name == "enable")
        setTagItemEnabled(id, whole(0) == 1);
    else if (name == "setmove")
        setTagWidgetMove(id, whole(0) == 1);
    else if (name == "jmotor")
        setJointMotor(id, whole(0), whole(1), whole(2));
    else if (name == "rforce")
        setRForce(id, whole(0), whole(1));
    else if (name == "lforce")
        setLForce(id, {whole(0), whole(1)}, whole(2));
}

template <class T, class Effect>
void KvGameMap::applyLater(T* object, float seconds, Effect effect) {
    if (!object)
        return;
    // The layer may outlive the object during the wait, hence the weak reference. A negative delay
    // counts as 0.
    site_.layer->run(sequence(delay(std::max(seconds, 0.0f)), call([target = Weak<T>(object), effect] {
                                  if (target)
                                      effect(*target);
                              })));
}

void KvGameMap::removeTagItem(int id, float delay) {
    // The id is looked up now, not when the delay ends, so the removal cannot hit another object
    // that has the same id by then.
    applyLater(getMapObjByID(id), delay, [this](KvMapObject& object) { removeMapObj(object); });
}

void KvGameMap::setTagItemEnabled(int id, bool enabled) {
    if (KvMapObject* object = getMapObjByID(id))
        object->setEnabled(enabled);
}

void KvGameMap::setTagWidgetMove(int id, bool moving) {
    auto* widget = find<KvMapWidget>(id);
    if (widget && moving)
        widget->startMove();
    else if (widget)
        widget->stopMove();
}

void KvGameMap::setJointMotor(int id, float speed, float torque, float delay) {
    auto* object = find<KvJointObj>(id);
    // A joint that has not been made yet ignores the command. A speed of 0 switches the motor off.
    if (object && object->joint())
        applyLater(object, delay, [=](KvJointObj& joint) { enableJointMotor(joint, speed != 0, speed, torque); });
}

void KvGameMap::setRForce(int id, float impulse, float delay) {
    applyLater(find<KvMapWidget>(id), delay, [=](KvMapWidget& widget) { applyRForceToMapObj(widget, impulse); });
}

void KvGameMap::setLForce(int id, Vec2 impulse, float delay) {
    applyLater(find<KvMapWidget>(id), delay, [=](KvMapWidget& widget) { applyLForceToMapObj(widget, impulse); });
}

void KvGameMap::onContactedTrigger(KvTriggerObj& trigger) {
    // Even without a delay the firing is queued, which keeps it out of the caller. Box2D forbids
    // creating or destroying bodies during its step.
    if (trigger.isEnabled() && !trigger.isFired())
        applyLater(&trigger, 0, [this](KvTriggerObj& touched) { onTriggerAction(touched); });
}

void KvGameMap::onTriggerAction(KvTriggerObj& trigger) {
    // Several touches can be queued before the first is handled, so the fired state is checked
    // again here.
    if (!trigger.isFired() && delegate_)
        delegate_->onActTagTrigger(trigger.id());
    trigger.onTrigger();
}

void KvGameMap::onMapStep(float dt) {
    for (KvTriggerObj* trigger : createdTriggers_) {
        // A trigger whose fixture went with its body is stopped by DestructionListener but stays
        // in this list.
        if (trigger->isStarted())
            trigger->onTickResetTimer(dt);
    }
}

} // namespace cliffhop
