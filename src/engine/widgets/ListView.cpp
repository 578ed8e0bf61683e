/*
 * Scrolls a column of rows behind a clip as large as the list. The rows hang from one node whose
 * origin starts at the top edge, so each row has a negative y and scrolling up raises that node.
 * Touches set the speed and move the node at once, while a scheduled step lets the motion run out
 * after release. Both go through scrollBy(), which keeps the ends of the column in bounds.
 */
#include "engine/widgets/ListView.h"

#include "engine/render/ClipNode.h"
#include "engine/render/Shape.h"

#include <algorithm>

namespace engine {
namespace {

/// The share of its speed that a flung list keeps from frame to frame, and the speed at which it rests.
constexpr float kGlide = 0.93f;
// A list let go at 10 pixels a frame drops below this after 54 steps, since 10 × 0.93^54 is just
// under 0.2.
constexpr float kRestingSpeed = 0.2f;

} // namespace

ListView::ListView(Size size, float gap) : gap_(gap) {
    setSize(size);
    rows_ = add(ClipNode::toRect(Rect::of(size)))->add(make<Node>(), {0, size.height});

    const auto letGo = [this](const Touch&) { dragging_ = false; };
    listen(TouchListener{
        .began =
            [this](const Touch&) {
                dragging_ = true;
                speed_ = 0;
                return true;
            },
        .moved =
            [this](const Touch& touch) {
                speed_ = touch.delta().y;
                scrollBy(speed_);
            },
        .ended = letGo,
        .cancelled = letGo,
        .covers = [this](Vec2 world) { return containsWorldPoint(world); },
        .swallows = true,
    });
}

void ListView::onEnter() {
    every("coast", 0, [this](float) { coast(); });
}

void ListView::addRow(const Ref<Node>& row) {
    // The gap goes before every row but the first, so none trails the last. With a gap of 10, two
    // rows of 40 start at 0 and -50 and make a height of 90.
    if (rowCount() > 0)
        rowsHeight_ += gap_;
    // The y passed below is the row's upper edge, which holds only with this anchor.
    row->setAnchor(anchor::kTop);
    rows_->add(row, {width() / 2, -rowsHeight_});
    rowsHeight_ += row->height();
}

void ListView::removeAllRows() {
    rows_->removeAllChildren();
    rows_->setY(height());
    rowsHeight_ = speed_ = 0;
}

int ListView::rowCount() const {
    return static_cast<int>(rows_->children().size());
}

float ListView::scrollOffset() const {
    return rows_->y() - height();
}

void ListView::scrollBy(float distance) {
    // A list 100 high with 250 of rows lets y run from 100 to 250. The inner max keeps the upper
    // bound from falling below the lower one when the rows are shorter than the list, as
    // std::clamp requires; such a list stays put.
    rows_->setY(std::clamp(rows_->y() + distance, height(), std::max(height(), rowsHeight_)));
}

void ListView::coast() {
    // A finger that rests before it lifts flings nothing.
    speed_ *= dragging_ ? 0.5f : kGlide;
    if (!dragging_ && std::abs(speed_) > kRestingSpeed)
        scrollBy(speed_);
}

} // namespace engine
