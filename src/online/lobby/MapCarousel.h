// The three multiplayer maps side by side, the chosen one in the middle, which is this node's position.
// It turns by a swipe, or by a tap on a map at the side.
#pragma once

#include "engine/scene/Node.h"
#include "kit/base/Namespace.h"
#include "online/lobby/LobbyRules.h"

#include <array>

namespace cliffhop {

class MapCarousel : public Node {
public:
    MapCarousel();

    int mapIndex() const { return index_; }
    /// Ignored while the carousel is turning.
    void setRaceMap(int index);

private:
    /// The index so many places to the right of the middle, going round.
    int indexAfter(int places) const { return (index_ + places) % kRaceMaps; }
    Node& card(int index) const { return *cards_[static_cast<std::size_t>(index)]; }
    void moveAside(Node& card, float x, int depth);

    bool onTouchBegan(Vec2 point);
    void onTouchMoved(Vec2 point);
    void onTouchEnded(Vec2 point);

    std::array<Node*, kRaceMaps> cards_{};
    Ref<Node> frame_;
    int index_ = 0;
    bool moving_ = false;
    Vec2 pressPoint_;
    bool swiped_ = false;
};

} // namespace cliffhop
