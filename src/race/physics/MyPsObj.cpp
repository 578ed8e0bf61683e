/*
 * Moves a body's sprite along with it, takes both down together, and builds the filters that
 * decide which fixtures collide.
 */
#include "race/physics/MyPsObj.h"

#include "engine/scene/Node.h"
#include "race/physics/Units.h"

namespace cliffhop {
namespace {

constexpr std::uint16_t kTrackBit = 0x0001;
constexpr std::uint16_t kBikeBit = 0x0002;
constexpr std::uint16_t kRiderBit = 0x0004;

// In Box2D a shared nonzero group decides first: negative never collides, positive always does.
// Otherwise each side's mask must include the other's category.
b2Filter filter(std::uint16_t category, std::uint16_t ignored, std::int16_t group) {
    b2Filter result;
    result.categoryBits = category;
    result.maskBits = static_cast<std::uint16_t>(~ignored);
    result.groupIndex = group;
    return result;
}

} // namespace

void MyPsObj::placeSprite() const {
    sprite->setPosition(toPixels(body->GetPosition()));
    sprite->setRotation(toRotation(body->GetAngle()));
}

void MyPsObj::destroyBody() {
    // The pointer is cleared before the body goes, so a repeated call destroys nothing twice.
    if (b2Body* doomed = std::exchange(body, nullptr))
        doomed->GetWorld()->DestroyBody(doomed);
    if (sprite)
        sprite->removeFromParent();
    sprite = nullptr;
}

b2Filter collision::bike() {
    return filter(kBikeBit, kRiderBit, -1);
}

b2Filter collision::rider() {
    return filter(kRiderBit, kBikeBit, -2);
}

b2Filter collision::rope() {
    return filter(kTrackBit, kBikeBit | kRiderBit, 22);
}

} // namespace cliffhop
