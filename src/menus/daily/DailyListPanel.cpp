/*
 * Lays out rows in vertical pages and leaves the scrolling to a PagedList. buildList() must run
 * first, since it stores the layout and creates the list that the other methods use. The page
 * buttons flip relative to the page the list is on.
 */
#include "menus/daily/DailyListPanel.h"

#include "core/dialogs/Widgets.h"
#include "menus/widgets/PagedList.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr float kGapBetweenPages = 40;

} // namespace

// The gap belongs to the page length: with a pitch of 100 a page is 4 * 100 + 40 = 440 long.
float DailyListPanel::pageHeight() const {
    return kRowsPerPage * layout_.rowPitch + kGapBetweenPages;
}

void DailyListPanel::buildList(const ListLayout& layout) {
    // The layout is stored before pageHeight() reads the pitch from it.
    layout_ = layout;
    const PagedList::Layout paging{
        .window = layout.window, .axis = PagedList::Axis::Vertical, .pageLength = pageHeight()};
    list_ = panel().add(make<PagedList>(paging), layout.origin);
    list_->setTouchArea([this](Vec2 world) { return panel().containsWorldPoint(world); });
}

void DailyListPanel::addPageButtons(Menu& menu, std::string_view prefix, Vec2 previous, Vec2 next) {
    list_->setArrows(menu.add(panelButton(formatText("%s_pre", prefix), [this] { btnPrevBtnPress(); }), previous),
                     menu.add(panelButton(formatText("%s_next", prefix), [this] { btnNextBtnPress(); }), next));
}

void DailyListPanel::rebuildRows(std::size_t count, const std::function<void(Sprite&, std::size_t)>& furnish) {
    // An empty list still gets one page of blank rows.
    const int pages = std::max(PagedList::pagesFor(count, kRowsPerPage), 1);
    list_->setPageCount(pages);
    list_->content().removeAllChildren();

    // The index runs on across pages. If 5 entries take 2 pages, 8 rows are made, and those with
    // index 5 to 7 stay unfurnished.
    std::size_t index = 0;
    for (int page = 0; page < pages; ++page) {
        Vec2 place = layout_.firstRow - Vec2{0, static_cast<float>(page) * pageHeight()};
        for (int slot = 0; slot < kRowsPerPage; ++slot, ++index) {
            Sprite& row = *list_->content().add(sprite(layout_.rowFrame), place);
            if (index < count)
                furnish(row, index);
            place.y -= layout_.rowPitch;
        }
    }
}

int DailyListPanel::currentPage() const {
    return list_->page();
}

void DailyListPanel::flipToItemPage(int page) {
    list_->flipToItemPage(page);
}

void DailyListPanel::btnPrevBtnPress() {
    playButtonSound();
    flipToItemPage(currentPage() - 1);
}

void DailyListPanel::btnNextBtnPress() {
    playButtonSound();
    flipToItemPage(currentPage() + 1);
}

} // namespace cliffhop
