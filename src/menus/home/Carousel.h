// A ring of cards that drifts to the left across the window for ever. A card that leaves on the left comes back on
// the right; when the ring is too short to do that out of sight, further laps of it follow the first.
#pragma once

#include "engine/scene/Node.h"
#include "kit/base/Namespace.h"

#include <functional>

namespace cliffhop {

class Carousel : public Node {
public:
    /// As wide as the window, and anchored at its centre.
    explicit Carousel(float spacing);

    /// Starts anew with `count` cards, each of which brings its own y.
    void fill(std::size_t count, const std::function<Ref<Node>(std::size_t index)>& makeCard);
    const std::vector<Ref<Node>>& cards() const { return strip_->children(); }

    void updateListPositions(float seconds);

    /// The first card in view at that point of the window, or null. Its box counts as reaching further by `beside`
    /// on each side and by `below`.
    Node* cardAt(Vec2 world, float beside = 0, float below = 0) const;

private:
    Node* strip_;
    float spacing_;
    std::size_t cardsPerLap_ = 0;
    float offset_ = 0;
};

} // namespace cliffhop
