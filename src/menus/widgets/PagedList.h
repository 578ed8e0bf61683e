// A window onto pages of cells. The pages follow the finger, a drag of more than a quarter of a page flips one,
// and tabs and arrows, where a screen has them, are kept in step.
#pragma once

#include "engine/scene/Node.h"
#include "kit/base/Namespace.h"

#include <functional>
#include <string>

namespace cliffhop {

class PagedList : public Node {
public:
    /// Later pages lie to the right, or below.
    enum class Axis { Horizontal, Vertical };

    struct Layout {
        Rect window; ///< In the list's own space, where content() starts at the origin.
        Axis axis = Axis::Horizontal;
        float pageLength = 0;
        /// How far a finger moves before the pages begin to follow it.
        float slack = 0;
        /// Whether the pages may be dragged beyond the first and the last.
        bool overshoots = false;
    };

    struct Tabs {
        float spacing = 100;
        std::string normalFrame = "ss_page_tab_normal.png";
        std::string selectedFrame = "ss_page_tab_on.png";
    };

    static constexpr float kSlideSeconds = 0.3f;

    explicit PagedList(const Layout& layout);

    static int pagesFor(std::size_t cells, int cellsPerPage);

    /// The parent of the cells.
    Node& content() const { return *content_; }

    /// Where in the window a drag or a tap may begin: by default, on the list's own window.
    void setTouchArea(std::function<bool(Vec2 world)> contains);
    /// Hears of the first cell with a tag of 0 or more that is under a tap.
    void onTap(std::function<void(Node& cell)> tapped) { tapped_ = std::move(tapped); }
    /// Hears of every flipToItemPage().
    void onFlip(std::function<void(int page)> flipped) { flipped_ = std::move(flipped); }
    /// The screen's arrow buttons, each of which is hidden when there is no page on its side.
    void setArrows(Node* previous, Node* next);
    /// An empty menu, which gets a tab for each page along the list's axis, centred on its position.
    void setTabs(Menu* menu, Tabs tabs);

    int pageCount() const { return pageCount_; }
    /// Rebuilds the tabs. A flip should follow.
    void setPageCount(int count);

    int page() const { return page_; }
    /// Slides to that page, or to the nearest that there is; with no time, jumps.
    void flipToItemPage(int page, float seconds = kSlideSeconds);

private:
    Vec2 placeAt(float scrolled) const;
    float along(Vec2 movement) const;
    void drag(const Touch& touch);
    void release(const Touch& touch);
    void updateItemsPageTabs();
    void updatePageBtnStats();

    Layout layout_;
    Node* content_;
    TouchListener* touches_;
    Node* previous_ = nullptr;
    Node* next_ = nullptr;
    Menu* tabMenu_ = nullptr;
    Tabs tabs_;
    std::function<void(Node&)> tapped_;
    std::function<void(int)> flipped_;
    int pageCount_ = 0;
    int page_ = 0;
};

} // namespace cliffhop
