// Listens to the world's contacts. Box2D calls it inside a step, when the world must not be changed, so it only notes
// what has happened; the play layer acts on that when the step is over.
#pragma once

#include <box2d/b2_world_callbacks.h>

#include <vector>

namespace cliffhop {

class KvMapNoObj;
class KvTriggerObj;

class RaceContacts : public b2ContactListener {
public:
    /// What the bike has met in one step.
    struct Report {
        std::vector<KvTriggerObj*> triggers;
        std::vector<KvMapNoObj*> bottles;
        bool headHit = false;
        bool chassisHit = false;
        bool hazardTouched = false;
    };

    /// What has been noted since the last call.
    Report takeReport();

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* /*contact*/) override {}
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

private:
    Report report_;
};

} // namespace cliffhop
