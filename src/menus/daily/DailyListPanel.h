// A daily panel with a list of four rows to a page, which is dragged up and down anywhere on the panel.
#pragma once

#include "menus/daily/DailyPanel.h"

namespace cliffhop {

class PagedList;

class DailyListPanel : public DailyPanel {
protected:
    static constexpr int kRowsPerPage = 4;

    struct ListLayout {
        Vec2 origin;   ///< On the panel.
        Rect window;   ///< From the origin, as is the first row.
        Vec2 firstRow; ///< Its centre.
        float rowPitch = 0;
        std::string_view rowFrame;
    };

    using DailyPanel::DailyPanel;

    void buildList(const ListLayout& layout);
    /// Adds "<prefix>_pre" and "<prefix>_next" to `menu`.
    void addPageButtons(Menu& menu, std::string_view prefix, Vec2 previous, Vec2 next);

    /// Replaces the rows with whole pages of them, and has `furnish` fill the first `count`. A flip should follow.
    void rebuildRows(std::size_t count, const std::function<void(Sprite& row, std::size_t index)>& furnish);
    int currentPage() const;
    void flipToItemPage(int page);

private:
    float pageHeight() const;
    void btnPrevBtnPress();
    void btnNextBtnPress();

    ListLayout layout_;
    PagedList* list_ = nullptr;
};

} // namespace cliffhop
