/*
 * Sorts the contacts of the bike into pickups, ground contact and crashes. Sensors are caught when
 * a contact begins, wheels before the solver runs, and fatal hits after it, when the impulses are
 * known. Wheel contact goes straight to the bike, while the rest gathers in report_ until
 * takeReport() hands it over and empties it.
 */
#include "race/play/RaceContacts.h"

#include "race/bike/KvMotorCarObj.h"
#include "race/track/Sensors.h"

#include <algorithm>

namespace cliffhop {
namespace {

// Impulses.
constexpr float kSkidImpulse = 0.15f;
constexpr float kFatalHeadImpulse = 0.1f;
// A hundred times the head's limit: an impulse of 0.2 is fatal to the head and nothing to the
// chassis.
constexpr float kFatalChassisImpulse = 10;

/// The two sides of a contact, whichever way round Box2D has them.
struct Meeting {
    const MyPsObj* part = nullptr; ///< Of the bike or its rider; null when neither side is.
    const MyPsObj* other = nullptr;

    // If both sides belong to a bike, `a` is taken as the part.
    Meeting(const MyPsObj* a, const MyPsObj* b) {
        if (a && a->ownerBike) {
            part = a;
            other = b;
        } else if (b && b->ownerBike) {
            part = b;
            other = a;
        }
    }

    GroundType ground() const { return other ? other->groundType : GroundType::Plain; }
};

Meeting ofBodies(b2Contact& contact) {
    return {MyPsObj::of(contact.GetFixtureA()->GetBody()), MyPsObj::of(contact.GetFixtureB()->GetBody())};
}

} // namespace

RaceContacts::Report RaceContacts::takeReport() {
    return std::exchange(report_, {});
}

// Runs once for each pair of fixtures, so one sensor can be listed several times. The casts rely
// on `kind` matching the class of the owner object.
void RaceContacts::BeginContact(b2Contact* contact) {
    const Meeting meeting(MyPsObj::of(contact->GetFixtureA()), MyPsObj::of(contact->GetFixtureB()));
    if (!meeting.part || !meeting.other || !meeting.part->touchesSensors())
        return;
    KvMapObject* sensor = meeting.other->ownerObject;
    if (!sensor->isStarted() || !sensor->isEnabled())
        return;
    if (meeting.other->kind == PsKind::Trigger)
        report_.triggers.push_back(static_cast<KvTriggerObj*>(sensor));
    else if (meeting.other->kind == PsKind::Nitro)
        report_.bottles.push_back(static_cast<KvMapNoObj*>(sensor));
}

void RaceContacts::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    const b2Manifold& manifold = *contact->GetManifold();
    const Meeting meeting = ofBodies(*contact);
    if (manifold.pointCount == 0 || !meeting.part || !meeting.part->isWheel())
        return;
    KvMotorCarObj& bike = *meeting.part->ownerBike;
    // PreSolve comes again in each step while the contact lasts, so the wheel's ground contact is
    // renewed all the time.
    bike.touchWheel(meeting.part->kind);

    if (meeting.ground() == GroundType::Plain)
        return;
    for (int index = 0; index < manifold.pointCount; ++index) {
        // The solver has not run yet, so this impulse is the one carried over from the step
        // before.
        if (std::abs(manifold.points[index].tangentImpulse) > kSkidImpulse) {
            b2WorldManifold inWorld;
            contact->GetWorldManifold(&inWorld);
            bike.skid(*meeting.part, meeting.ground(), inWorld.points[index]);
            // One skid for each contact and step is enough, even with two points.
            return;
        }
    }
}

void RaceContacts::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    const Meeting meeting = ofBodies(*contact);
    // With a count of 0 there would be no largest impulse to read.
    if (!meeting.part || impulse->count == 0)
        return;
    const float hardest = *std::max_element(impulse->normalImpulses, impulse->normalImpulses + impulse->count);
    // The flags are only ever added to, so a later harmless contact cannot clear a fatal one. A
    // hazard needs no minimum impulse and counts for any part, wheels included.
    report_.headHit |= meeting.part->kind == PsKind::Head && hardest > kFatalHeadImpulse;
    report_.chassisHit |= meeting.part->kind == PsKind::Chassis && hardest > kFatalChassisImpulse;
    report_.hazardTouched |= meeting.ground() == GroundType::Hazard;
}

} // namespace cliffhop
