// What the garage and the quick selector share: a list of motorbikes and a list of riders, of which one shows, with a
// tab for each and one pair of arrows for both. The nodes belong to the screen.
#pragma once

#include "engine/Forward.h"
#include "kit/base/Namespace.h"

namespace cliffhop {

class PagedList;

enum class SelectorPage { Motorbikes = 0, Riders = 1 };
/// The garage is left by a Done button in the first, and by its close button in the second.
enum class SelectorMode { Pick = 1, Full = 2 };

class SelectorPages {
public:
    SelectorPage current() const { return current_; }
    /// Shows that list, marks its tab and hands it the arrows.
    void show(SelectorPage page);
    /// Slides the list that shows by so many pages.
    void flipBy(int pages) const;

    PagedList* motorbikes = nullptr;
    PagedList* riders = nullptr;
    MenuItem* motorbikeTab = nullptr;
    MenuItem* riderTab = nullptr;
    MenuItem* previous = nullptr;
    MenuItem* next = nullptr;

private:
    SelectorPage current_ = SelectorPage::Motorbikes;
};

} // namespace cliffhop
