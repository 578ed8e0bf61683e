/*
 * Builds chains as a row of equal dynamic bodies between the object's first two points. Both
 * bridges and ropes go through buildChain(), which hinges each segment to the one before it and
 * the outer ones to the anchors. A bridge is anchored to the ground at both points, while a rope
 * looks up its two fastenings and may add a tether between them.
 */
#include "race/track/Chains.h"

#include "engine/render/Sprite.h"
#include "race/track/TrackFields.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr int kMostSegments = 500;
constexpr float kSmallestSize = 0.5f;

} // namespace

void ChainObject::readOwnFields(TrackFields& fields) {
    picture_.read(fields);
    fields.read("pts", points_);
    fields.read("seg_count", segmentCount_);
    fields.read("seg_width", segmentSize_.width);
    fields.read("seg_height", segmentSize_.height);
    fields.read("seg_offset", hingeOffset_);
}

std::string_view ChainObject::fault() const {
    // buildChain() divides by the count, so 0 must not get that far.
    if (segmentCount_ < 1 || segmentCount_ > kMostSegments)
        return "its segment count is absurd";
    if (std::min(segmentSize_.width, segmentSize_.height) < kSmallestSize)
        return "its segments have no area";
    return {};
}

void ChainObject::buildChain(const Anchor& start, const Anchor& end, const Material& material) {
    const Vec2 span = lastPoint() - firstPoint();
    const float angle = std::atan2(span.y, span.x);
    const float reach = segmentSize_.width / 2 + hingeOffset_.x;
    const b2PolygonShape shape = boxShape(segmentSize_.center());
    const Ref<SpriteFrame> frame = picture_.load();

    // The list gets its full size before the loop, so no segment moves in memory once its body is
    // attached to it.
    segments_.assign(static_cast<std::size_t>(segmentCount_),
                     {.kind = PsKind::Widget, .groundType = GroundType::Smoke, .ownerObject = this});
    Anchor previous = start;
    float place = 0.5f;
    for (MyPsObj& segment : segments_) {
        // Counting from 0.5 gives the middle of each equal share of the span: 10 segments over 200
        // pixels are centred at 10, 30 and so on up to 190. With a width of 20 and no offset,
        // neighbouring hinge points then coincide, at 20, 40 and so on.
        const Vec2 centre = firstPoint() + span * place++ / static_cast<float>(segmentCount_);
        segment.body = addBody(*site().world, b2_dynamicBody, toMetres(centre), angle);
        segment.attachTo(segment.body);
        addFixture(*segment.body, shape, material);
        segment.sprite = addSprite(frame);
        segment.placeSprite();

        // Without a start body the first segment is left loose, and the chain hangs from its other
        // end only.
        if (previous.body)
            addHinge(previous, {segment.body, {-reach, hingeOffset_.y}});
        previous = {segment.body, {reach, hingeOffset_.y}};
    }
    if (end.body)
        addHinge(previous, end);
}

void ChainObject::setAsleep(bool asleep) {
    for (MyPsObj& segment : segments_)
        segment.body->SetAwake(!asleep);
}

void ChainObject::onStop() {
    for (MyPsObj& segment : segments_)
        segment.destroyBody();
    segments_.clear();
}

void KvBrigeObj::onStart() {
    if (hasEnds())
        buildChain({site().groundBody, firstPoint()}, {site().groundBody, lastPoint()}, {.density = 20, .friction = 8});
}

void KvRopeObj::readOwnFields(TrackFields& fields) {
    ChainObject::readOwnFields(fields);
    readSides(fields);
}

void KvRopeObj::onStart() {
    if (!hasEnds())
        return;
    const auto& [a, b] = sides();
    const Anchor start{a.body(*getDelegate(), site()), a.isGround() ? firstPoint() : a.point};
    const Anchor end{b.body(*getDelegate(), site()), b.point};
    buildChain(start, end, {.density = 1, .friction = 1, .filter = collision::rope()});

    // Two ends on one body need no tether, and Box2D would abort on it.
    if (!start.body || !end.body || start.body == end.body)
        return;
    auto tether = jointBetween<b2DistanceJointDef>(start, end);
    // The ends may come as close as they like but part by no more than the full length, 200 pixels
    // for the default 10 segments of 20.
    tether.minLength = 0;
    tether.length = tether.maxLength = toMetres(fullLength());
    tether_.joint = site().world->CreateJoint(&tether);
    tether_.attachTo(tether_.joint);
}

void KvRopeObj::onStop() {
    // The tether joins the two fastened bodies, not the segments, so it outlasts them and is
    // destroyed separately. DestructionListener clears its pointer when Box2D has already
    // destroyed it along with a body.
    ChainObject::onStop();
    destroyJoint(tether_.joint);
}

} // namespace cliffhop
