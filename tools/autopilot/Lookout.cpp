/*
 * Looks into the physics world with rays and boxes to tell what lies ahead of a bike. Both rest on
 * one test of which fixtures can stop a bike; rays pass through the others. Slopes, landings and
 * obstacles are all found by casting rays, and a landing takes its slope from the same look at the
 * ground that riders use. Distances come in as pixels and are turned into metres only at the
 * queries. Nothing is remembered between calls.
 */
#include "autopilot/Lookout.h"

#include "race/physics/Bodies.h"
#include "race/physics/MyPsObj.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr float kHalfWheelbase = 50;
constexpr float kKneeHeight = 60;
constexpr float kHeadHeight = 140;
constexpr float kScanStep = 30;
constexpr float kFarDown = 3000;
constexpr float kSteepestGround = 0.5f; // The least upward share of its normal: 60 degrees.

constexpr float kFlightStep = 0.05f;
constexpr float kLongestFlight = 3;

/// Crates and barrels are ridden through.
bool isLoose(const b2Body& body) {
    constexpr float kHeavy = 1;
    // A light body that hangs on a joint is not loose, so a jointed plank still counts as ground.
    return body.GetType() == b2_dynamicBody && !body.GetJointList() && body.GetMass() < kHeavy;
}

bool stopsBike(b2Fixture& fixture) {
    const MyPsObj* data = MyPsObj::of(fixture.GetBody());
    // The fixture's own mask must accept the bike's category. A hazard counts however light it is,
    // while other loose bodies are left out.
    return data && data->ownerObject && !fixture.IsSensor() &&
           (fixture.GetFilterData().maskBits & collision::bike().categoryBits) &&
           (data->groundType == GroundType::Hazard || !isLoose(*fixture.GetBody()));
}

bool isDeadly(b2Body* body) {
    // The body must carry a MyPsObj. Callers make sure of that by asking stopsBike first.
    return MyPsObj::of(body)->groundType == GroundType::Hazard;
}

class NearestFixture : public b2RayCastCallback {
public:
    float ReportFixture(b2Fixture* found, const b2Vec2& /*point*/, const b2Vec2& facing, float share) override {
        // Returning -1 skips a fixture and leaves the ray as long as it was. Returning the share
        // below cuts the ray there, so whatever is accepted last is the nearest.
        if (!stopsBike(*found))
            return -1;
        fixture = found;
        normal = facing;
        return fraction = share;
    }

    b2Fixture* fixture = nullptr;
    b2Vec2 normal = b2Vec2_zero;
    float fraction = 1;
};

/// The harmless bodies in a box that can move and carry a bike.
std::vector<b2Body*> moversIn(const b2World& world, Vec2 low, Vec2 high) {
    aabbQueryAllBodiesInAreaCallBack query;
    world.QueryAABB(&query, {toMetres(low), toMetres(high)});
    std::erase_if(query.bodies, [](b2Body* body) {
        // The order matters: stopsBike has to pass before isDeadly may read the body's data.
        return body->GetType() == b2_staticBody || !stopsBike(*body->GetFixtureList()) || isDeadly(body);
    });
    return query.bodies;
}

} // namespace

std::optional<Lookout::Hit> Lookout::cast(Vec2 from, Vec2 to) const {
    // Box2D cannot cast a ray without length, and a slow flight can yield such short stretches.
    if (distance(from, to) < 1)
        return std::nullopt;
    NearestFixture nearest;
    world_.RayCast(&nearest, toMetres(from), toMetres(to));
    if (!nearest.fixture)
        return std::nullopt;
    b2Body* body = nearest.fixture->GetBody();
    return Hit{from + (to - from) * nearest.fraction,
               {nearest.normal.x, nearest.normal.y},
               nearest.fraction,
               body,
               isDeadly(body)};
}

std::optional<float> Lookout::slopeBelow(Vec2 point) const {
    // Both looks start at knee height, so that rising ground under the front wheel is still below
    // the start of its ray.
    const auto rear = groundBelow(point + Vec2{-kHalfWheelbase, kKneeHeight}, kFarDown);
    const auto front = groundBelow(point + Vec2{kHalfWheelbase, kKneeHeight}, kFarDown);
    if (!rear || !front)
        return std::nullopt;
    const float rise = front->point.y - rear->point.y;
    // The limit is 125 pixels over a wheelbase of 100, about 51 degrees. A rise of 50 is below it
    // and gives about 27 degrees.
    if (std::abs(rise) < 2.5f * kHalfWheelbase)
        return std::atan2(rise, 2 * kHalfWheelbase);
    // An edge: only the upper side counts.
    const Vec2 normal = (rise > 0 ? front : rear)->normal;
    // Turns a normal into a slope: straight up gives 0, and one that leans back to (-0.5, 0.87)
    // gives 30 degrees uphill.
    return std::atan2(-normal.x, normal.y);
}

Landing Lookout::landingOf(const Motion& motion) const {
    const Vec2 gravity = toPixels(world_.GetGravity());
    const auto wheelsAt = [&](float time) {
        return motion.position + motion.velocity * time + gravity * (time * time / 2) - Vec2{0, motion.clearance};
    };
    // The first stretch starts high, as a bike that is not level may have that point inside the ground.
    Vec2 from = motion.position;
    for (float time = kFlightStep; time < kLongestFlight; time += kFlightStep) {
        const Vec2 to = wheelsAt(time);
        // `time` is the end of the stretch, so the part after the hit is taken off: a hit at 0.4
        // of the stretch that ends at 0.30 s means 0.27 s. With a void under either wheel the
        // slope counts as level.
        if (const auto hit = cast(from, to))
            return {time - kFlightStep * (1 - hit->fraction), slopeBelow(hit->point).value_or(0)};
        from = to;
    }
    // Nothing was met in that time, so the answer is the limit itself and level ground.
    return {kLongestFlight, 0};
}

bool Lookout::isBlocked(Vec2 ground, float step) const {
    return std::ranges::any_of(std::array{kKneeHeight, kHeadHeight}, [&](float height) {
        const auto hit = cast(ground + Vec2{0, height}, ground + Vec2{step, height});
        // Ground that rises by less than 60 degrees is a ramp and not a wall, but a deadly thing
        // blocks at whatever angle.
        return hit && (hit->deadly || hit->normal.y < kSteepestGround);
    });
}

std::optional<Obstacle> Lookout::firstObstacle(Vec2 from, float distance) const {
    std::optional<Hit> ground = groundBelow(from, kFarDown);
    // No ground to start from gives the same answer as a clear road.
    if (!ground || ground->deadly)
        return std::nullopt;

    const auto endsIn = [&](Obstacle::Kind kind) {
        return Obstacle{kind, ground->point, ground->body->GetType() == b2_kinematicBody ? ground->body : nullptr};
    };
    // Each round moves 30 pixels on, or 51 over a chink. From ground at 100 it looks at 130, then
    // at 151, and if both fail it reports a pit at 100, the last good ground.
    while (ground->point.x < from.x + distance) {
        if (isBlocked(ground->point, kScanStep))
            return endsIn(Obstacle::Kind::Wall);
        // The second look is for the chinks between planks and beside decks.
        std::optional<Hit> next = groundBelow(ground->point + Vec2{kScanStep, kKneeHeight}, kFarDown);
        if (!next || next->deadly)
            next = groundBelow(ground->point + Vec2{1.7f * kScanStep, kKneeHeight}, kFarDown);
        if (!next || next->deadly)
            return endsIn(Obstacle::Kind::Pit);
        ground = next;
    }
    return std::nullopt;
}

bool Lookout::seesDeck(Vec2 from, float distance) const {
    return std::ranges::any_of(moversIn(world_, from - Vec2{0, 600}, from + Vec2{distance, 600}),
                               [](const b2Body* body) { return body->GetType() == b2_kinematicBody; });
}

bool Lookout::seesMachineAt(Vec2 edge) const {
    // Unlike seesDeck, this also accepts dynamic bodies, such as a bridge on joints, as long as
    // they are neither loose nor deadly.
    return !moversIn(world_, edge - Vec2{0, 500}, edge + Vec2{550, 500}).empty();
}

} // namespace cliffhop
