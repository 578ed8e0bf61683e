/*
 * Places the cards from one running offset instead of moving each by itself, so their gaps stay
 * equal. fill() makes enough laps to cover the window and resets the offset; updateListPositions()
 * lowers it and sets every card's x anew. cardAt() tests the boxes where that left them.
 */
#include "menus/home/Carousel.h"

#include "engine/render/ClipNode.h"
#include "engine/scene/Layer.h"

#include <cmath>

namespace cliffhop {
namespace {

constexpr float kHeight = 320;
constexpr float kSpeed = 40; // Pixels a second.

} // namespace

Carousel::Carousel(float spacing) : spacing_(spacing) {
    setSize({windowSize().width, kHeight});
    setAnchor(anchor::kCenter);
    strip_ = add(ClipNode::toRect(Rect::of(size())))->add(make<Node>());
}

void Carousel::fill(std::size_t count, const std::function<Ref<Node>(std::size_t)>& makeCard) {
    strip_->removeAllChildren();
    cardsPerLap_ = count;
    offset_ = -spacing_ / 2;
    if (count == 0)
        return;

    // One spacing more than the window is covered, which keeps the jump out of sight: for a width
    // of 960, a spacing of 200 and 3 cards, 1160 / 600 rounds up to 2 laps.
    const auto laps =
        static_cast<std::size_t>(std::ceil((width() + spacing_) / (static_cast<float>(count) * spacing_)));
    for (std::size_t index = 0; index < laps * count; ++index)
        strip_->add(makeCard(index % count));
    updateListPositions(0);
}

void Carousel::updateListPositions(float seconds) {
    const float length = static_cast<float>(cardsPerLap_) * spacing_;
    const float lower = -spacing_ / 2;
    const float upper = lower + length;

    offset_ -= seconds * kSpeed;
    if (offset_ < lower)
        offset_ += length;

    for (std::size_t index = 0; index < cards().size(); ++index) {
        const std::size_t lap = index / cardsPerLap_;
        // In that ring an offset of 499 gives card 0 an x of 599, beyond upper (500), so it is
        // drawn at -1.
        const float x = (static_cast<float>(index % cardsPerLap_) + 0.5f) * spacing_ + offset_;
        cards()[index]->setX((x > upper ? x - length : x) + static_cast<float>(lap) * length);
    }
}

Node* Carousel::cardAt(Vec2 world, float beside, float below) const {
    if (!strip_->isShownAt(world))
        return nullptr;
    // The cards' boxes are in the strip's space, not the window's.
    const Vec2 point = strip_->toLocal(world);
    for (const auto& card : cards()) {
        const Rect box = card->boundingBox();
        if (Rect{box.x - beside, box.y - below, box.width + 2 * beside, box.height + below}.contains(point))
            return card.get();
    }
    return nullptr;
}

} // namespace cliffhop
