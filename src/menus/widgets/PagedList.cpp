/*
 * Moves one content node behind a clipping window and keeps page_ as the page it rests on. Drags
 * shift the content freely without touching page_; release, cancellation, tabs and outside callers
 * all settle it through flipToItemPage(), which also updates arrows and tabs and reports the page.
 * Where there is a tab menu, it must hold one tab per page, tagged with the page's number, so it
 * is rebuilt whenever the menu or the page count changes.
 */
#include "menus/widgets/PagedList.h"

#include "core/dialogs/Widgets.h"
#include "engine/render/ClipNode.h"
#include "engine/render/Shape.h"

#include <algorithm>

namespace cliffhop {
namespace {
constexpr float kTapDistance = 10;
}

PagedList::PagedList(const Layout& layout) : layout_(layout) {
    content_ = add(ClipNode::toRect(layout.window))->add(make<Node>());
    touches_ = listen(TouchListener{
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended = [this](const Touch& touch) { release(touch); },
        .cancelled = [this](const Touch&) { flipToItemPage(page_); },
        .covers = [this](Vec2 world) { return layout_.window.contains(toLocal(world)); },
    });
}

// Rounds up: with 3 cells to a page, 6 cells need 2 pages, 7 need 3, and none need 0. cellsPerPage
// must be positive.
int PagedList::pagesFor(std::size_t cells, int cellsPerPage) {
    return (static_cast<int>(cells) + cellsPerPage - 1) / cellsPerPage;
}

void PagedList::setTouchArea(std::function<bool(Vec2)> contains) {
    touches_->covers = std::move(contains);
}

void PagedList::setArrows(Node* previous, Node* next) {
    previous_ = previous;
    next_ = next;
    updatePageBtnStats();
}

void PagedList::setTabs(Menu* menu, Tabs tabs) {
    tabMenu_ = menu;
    tabs_ = std::move(tabs);
    updateItemsPageTabs();
}

// page_ may lie beyond the new last page until the next flip clamps it, and the rebuilt tabs are
// not marked until then.
void PagedList::setPageCount(int count) {
    pageCount_ = count;
    updateItemsPageTabs();
}

void PagedList::flipToItemPage(int page, float seconds) {
    // The inner max keeps the upper bound from falling to -1 when there are no pages, which
    // std::clamp does not allow. With 3 pages, a request for page 5 gives 2.
    page_ = std::clamp(page, 0, std::max(pageCount_ - 1, 0));
    const Vec2 place = placeAt(static_cast<float>(page_) * layout_.pageLength);
    content_->stopAllActions();
    if (seconds > 0)
        content_->run(moveTo(seconds, place));
    else
        content_->setPosition(place);
    updatePageBtnStats();
    // Called as the slide starts, not when it ends, and also when the page has stayed the same.
    if (flipped_)
        flipped_(page_);
}

// Page 2 of length 400 puts the content at x = -800, or at y = 800 on the vertical axis, where
// later pages lie below and the content must rise. along() is the reverse of this and needs the
// same signs.
Vec2 PagedList::placeAt(float scrolled) const {
    return layout_.axis == Axis::Horizontal ? Vec2{-scrolled, content_->y()} : Vec2{content_->x(), scrolled};
}

/// How far a movement of the content goes toward the later pages.
float PagedList::along(Vec2 movement) const {
    return layout_.axis == Axis::Horizontal ? -movement.x : movement.y;
}

void PagedList::drag(const Touch& touch) {
    if (distance(touch.position, touch.start) <= layout_.slack)
        return;
    float scrolled = along(content_->position() + touch.delta());
    if (!layout_.overshoots)
        scrolled = std::clamp(scrolled, 0.0f, static_cast<float>(std::max(pageCount_ - 1, 0)) * layout_.pageLength);
    // A slide still under way would pull the content away from the finger.
    content_->stopAllActions();
    content_->setPosition(placeAt(scrolled));
}

void PagedList::release(const Touch& touch) {
    const float moved = along(touch.position - touch.start);
    const float quarter = std::floor(layout_.pageLength / 4);
    // The two comparisons give 1, 0 or -1, so a drag flips one page at most, however long it is.
    // With a length of 410 the quarter is 102: a movement of 103 flips, one of 102 slides back.
    flipToItemPage(page_ + (moved > quarter) - (moved < -quarter));

    if (!tapped_ || distance(touch.position, touch.start) >= kTapDistance)
        return;
    for (const auto& cell : content_->children()) {
        if (cell->tag() >= 0 && cell->containsWorldPoint(touch.start) && cell->isShownAt(touch.start)) {
            tapped_(*cell);
            // Leaves the loop at once, as the callback may have changed the children it runs over.
            return;
        }
    }
}

void PagedList::updateItemsPageTabs() {
    if (!tabMenu_)
        return;
    tabMenu_->removeAllChildren();
    for (int page = 0; page < pageCount_; ++page) {
        // Centres the row: with a spacing of 100, three tabs stand at -100, 0 and 100, and two at
        // -50 and 50. The vertical axis turns the sign, so that the first tab is on top.
        const float offset = (static_cast<float>(page) - static_cast<float>(pageCount_ - 1) / 2) * tabs_.spacing;
        const Vec2 place = layout_.axis == Axis::Horizontal ? Vec2{offset, 0} : Vec2{0, -offset};
        const auto tab = button(tabs_.normalFrame, tabs_.selectedFrame, [this, page] { flipToItemPage(page); });
        tabMenu_->add(tab, place)->setTag(page);
    }
}

// With no pages page_ is 0 and the last page -1, so both arrows are hidden.
void PagedList::updatePageBtnStats() {
    if (previous_)
        previous_->setVisible(page_ > 0);
    if (next_)
        next_->setVisible(page_ < pageCount_ - 1);
    for (int page = 0; tabMenu_ && page < pageCount_; ++page)
        tabMenu_->childByTag<MenuItem>(page)->setSelected(page == page_);
}

} // namespace cliffhop
