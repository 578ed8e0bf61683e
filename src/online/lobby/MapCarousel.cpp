/*
 * Keeps the cards of a carousel in a ring and slides them so that the chosen one ends in the
 * middle. The constructor, swipes and taps all go through setRaceMap, which stores the index and
 * then places the other two cards by their distance from it in the ring. While a turn runs,
 * moving_ turns further calls away; the middle card's last action clears it.
 */
#include "online/lobby/MapCarousel.h"

#include "core/app/GameApp.h"
#include "core/dialogs/Widgets.h"
#include "core/tables/MapRecords.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr float kSideX = 200;
constexpr float kSideScale = 0.8f;
constexpr float kTurnSeconds = 0.3f;
constexpr Rect kTouchBand{-400, -40, 800, 80};
constexpr float kSwipeDistance = 200;
constexpr float kTapDistance = 10;

constexpr int kLeftDepth = 7;
constexpr int kRightDepth = 8;
constexpr int kFrameDepth = 9;
constexpr int kMiddleDepth = 10;

} // namespace

MapCarousel::MapCarousel() : frame_(sprite("mg_racemap_frame.png")) {
    for (int index = 0; index < kRaceMaps; ++index) {
        Node& face = *add(sprite(formatText("mg_racemap_%d.png", index), {.scale = index == 0 ? 1 : kSideScale}));
        face.setTag(index);
        if (const KvMapData* map = getTagMapByIndex(index))
            face.add(label(GameApp::getMultiGameName(map->getMapID()), {.maxWidth = 176}), {face.width() / 2, 26});
        cards_[static_cast<std::size_t>(index)] = &face;
    }
    // The cards were added without a place, so this first turn spreads them out.
    setRaceMap(index_);

    listen(TouchListener{
        .began = [this](const Touch& touch) { return onTouchBegan(touch.position); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch.position); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch.position); },
    });
}

void MapCarousel::setRaceMap(int index) {
    if (moving_)
        return;
    index_ = std::clamp(index, 0, kRaceMaps - 1);
    moving_ = true;

    Node& middle = card(index_);
    middle.setDepth(kMiddleDepth);
    middle.add(frame_, middle.size().center(), kFrameDepth);
    middle.run(sequence(spawn(moveTo(kTurnSeconds, {}), scaleTo(kTurnSeconds, 1)), call([this] { moving_ = false; })));
    // With index_ 2 the right card is (2 + 1) % 3 = 0 and the left one is (2 + 2) % 3 = 1.
    moveAside(card(indexAfter(1)), kSideX, kRightDepth);
    moveAside(card(indexAfter(2)), -kSideX, kLeftDepth);
}

void MapCarousel::moveAside(Node& card, float x, int depth) {
    // The depth changes only on arrival, so the card leaving the middle keeps depth 10 as it
    // slides.
    card.run(sequence(spawn(moveTo(kTurnSeconds, {x, 0}), scaleTo(kTurnSeconds, kSideScale)),
                      call([&card, depth] { card.setDepth(depth); })));
}

bool MapCarousel::onTouchBegan(Vec2 point) {
    if (!kTouchBand.contains(toLocal(point)))
        return false;
    pressPoint_ = point;
    swiped_ = false;
    return true;
}

void MapCarousel::onTouchMoved(Vec2 point) {
    const float moved = point.x - pressPoint_.x;
    if (std::abs(moved) <= kSwipeDistance)
        return;
    // A drag to the right brings in the left neighbour. It is reached by two places forward, as a
    // step of -1 from index 0 would make the remainder negative.
    setRaceMap(indexAfter(moved > 0 ? kRaceMaps - 1 : 1));
    pressPoint_ = point;
    swiped_ = true;
}

void MapCarousel::onTouchEnded(Vec2 point) {
    // A swipe that stops just where it turned the carousel is no tap on the map that has come under the finger.
    if (swiped_ || (point - pressPoint_).length() > kTapDistance)
        return;
    // The middle card is tried first, since it lies in front where cards overlap.
    for (const int index : {index_, 0, 1, 2}) {
        if (card(index).containsWorldPoint(point))
            return setRaceMap(index);
    }
}

} // namespace cliffhop
