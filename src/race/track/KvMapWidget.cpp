/*
 * Builds a widget's body, fixture and sprite from its fields, and drives it along its path if it
 * has one. Reading comes first, then fault(), which must be empty before the start because
 * onStart() uses the shape unchecked. After that advanceAlongPath() runs once a physics step and
 * steers by velocity alone, with leg_, waiting_ and waited_ as its state.
 */
#include "race/track/KvMapWidget.h"

#include "core/base/ListText.h"
#include "engine/render/Sprite.h"
#include "race/physics/Bodies.h"
#include "race/physics/Kvb2Utils.h"
#include "race/track/KvGroundObj.h"
#include "race/track/TrackFields.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr float kSmallestSize = 0.5f;

// Tests one axis by the side from which the goal is approached. With a goal of 100, position 103
// has arrived at velocity 2 but not at -2. An axis without motion counts as arrived, so a level
// leg is decided by x alone.
bool hasArrived(float position, float goal, float velocity) {
    return velocity == 0 || (velocity > 0 ? position >= goal : position <= goal);
}

} // namespace

void KvMapWidget::readOwnFields(TrackFields& fields) {
    widget_.groundType = readGroundType(fields);
    picture_.read(fields);
    fields.read("item_width", size_.width);
    fields.read("item_height", size_.height);
    fields.read("item_radius", radius_);
    fields.read("pts", points_);
    fields.read("friction", friction_);
    fields.read("density", density_);
    fields.read("rotate", rotate_);
    fields.read("body_type", isStatic_);
    fields.read("ismove", followsPath_);
    readPath(fields);
}

void KvMapWidget::readPath(TrackFields& fields) {
    const auto text = fields.get<std::string>("mps");
    if (text.size() <= 3)
        return;
    for (const std::string_view entry : splitText(text, '|')) {
        if (entry.empty())
            continue;
        const auto number = [&](int index) {
            return fields.checked(Kvb2Utils::getNumber(Kvb2Utils::getCmdParam(entry, index, ',')));
        };
        // An entry of 100,200,60,2 is the point (100, 200), left at 60 pixels a second, with 2
        // seconds of rest at the next point.
        path_.push_back({{number(0), number(1)}, number(2), number(3)});
    }
}

std::string_view KvMapWidget::fault() const {
    if (friction_ < 0 || density_ < 0)
        return "its friction or density is negative";
    const auto shape = makeShape();
    if (!shape)
        return "it has no shape";
    if (bodyType() == b2_dynamicBody && !hasSoundMass(*shape, density_))
        return "its mass is too small or too far off its centre";
    return {};
}

std::unique_ptr<b2Shape> KvMapWidget::makeShape() const {
    if (getMoType() == moTypes::BoxWidget && std::min(size_.width, size_.height) >= kSmallestSize)
        return std::make_unique<b2PolygonShape>(boxShape(size_.center()));
    if (getMoType() == moTypes::CircleWidget && radius_ >= kSmallestSize)
        return std::make_unique<b2CircleShape>(circleShape(radius_));
    if (getMoType() == moTypes::PolygonWidget) {
        if (const auto polygon = polygonShape(points_))
            return std::make_unique<b2PolygonShape>(*polygon);
    }
    return nullptr;
}

b2BodyType KvMapWidget::bodyType() const {
    if (followsPath_)
        return b2_kinematicBody;
    return isStatic_ ? b2_staticBody : b2_dynamicBody;
}

void KvMapWidget::onStart() {
    // The path's first point replaces the position that was read, and must do so before the body
    // and the sprite are placed by it.
    if (followsPath_ && path_.size() >= 2)
        setPosition(path_.front().position);

    widget_.body = addBody(*site().world, bodyType(), toMetres(position()), -toRadians(rotate_));
    widget_.attachTo(widget_.body);
    addFixture(*widget_.body, *makeShape(), {.density = density_, .friction = friction_});
    if (!picture_.name.empty()) {
        widget_.sprite = addSprite(picture_.load());
        widget_.placeSprite();
    }
    if (followsPath_)
        startMove();
}

void KvMapWidget::onStop() {
    // Cleared before the body goes, so that advanceAlongPath() and stopMove() do not reach for a
    // null body.
    moving_ = false;
    widget_.destroyBody();
}

Rect KvMapWidget::currentBounds() const {
    if (!widget_.body)
        return bounds();
    const Vec2 origin = toPixels(widget_.body->GetPosition());
    const float side = 2 * std::max(bounds().width, bounds().height);
    return {origin.x, origin.y, side, side};
}

void KvMapWidget::startMove() {
    // One point makes no leg, so such a widget stays kinematic and stands still.
    if (!isStarted() || path_.size() < 2)
        return;
    leg_ = 0;
    waiting_ = false;
    moving_ = true;
}

void KvMapWidget::stopMove() {
    if (std::exchange(moving_, false))
        widget_.body->SetLinearVelocity(b2Vec2_zero);
}

void KvMapWidget::advanceAlongPath() {
    if (!moving_)
        return;
    const std::size_t nextLeg = (leg_ + 1) % path_.size();
    const KvMapMoveParam& from = path_[leg_];

    // The wait is tested before the step is added: a wait of 2.5 steps ends on the fourth call,
    // when waited_ is 3 steps. The body still rests in that call and sets off in the next.
    if (waiting_) {
        widget_.body->SetLinearVelocity(b2Vec2_zero);
        if (waited_ >= from.wait) {
            waiting_ = false;
            leg_ = nextLeg;
        }
        waited_ += kPhysicsStep;
        return;
    }

    const Vec2 goal = path_[nextLeg].position;
    const b2Vec2 velocity = toMetres(from.speed) * unitAxis(goal - from.position);
    widget_.body->SetLinearVelocity(velocity);

    const Vec2 now = toPixels(widget_.body->GetPosition());
    // Both axes must arrive. The velocity set above stays in force for this step even when the leg
    // ends here.
    if (!hasArrived(now.x, goal.x, velocity.x) || !hasArrived(now.y, goal.y, velocity.y))
        return;
    if (from.wait > 0) {
        waiting_ = true;
        waited_ = 0;
    } else {
        leg_ = nextLeg;
    }
}

} // namespace cliffhop
