// What the garage and the quick selector share: a list of motorbikes and a list of riders, of which one shows, with a
// tab for each and one pair of arrows for both. The nodes belong to the screen.
#pragma once

#include "engine/Forward.h"
#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

#include <string_view>

namespace cliffhop {

class PagedList;

enum class SelectorPage { Motorbikes = 0, Riders = 1 };
/// The garage is left by a Done button in the first, and by its close button in the second.
enum class SelectorMode { Pick = 1, Full = 2 };

class SelectorPages {
public:
    struct Button {
        std::string_view name;
        Vec2 place;
    };
    struct Buttons {
        Button motorbikeTab, riderTab, previous, next;
    };

    /// Above the lists, or a buy button that slides past an arrow would take the tap that was meant for it.
    static constexpr int kMenuDepth = 3;

    void addLists(Node& parent, Vec2 corner, Size window, float pageWidth);
    void addButtons(Menu& menu, const Buttons& buttons);

    PagedList& motorbikes() const { return *motorbikes_; }
    PagedList& riders() const { return *riders_; }

    SelectorPage current() const { return current_; }
    /// Shows that list, marks its tab and hands it the arrows.
    void switchSelectorPage(SelectorPage page);

private:
    PagedList& currentList() const;

    SelectorPage current_ = SelectorPage::Motorbikes;
    PagedList* motorbikes_ = nullptr;
    PagedList* riders_ = nullptr;
    MenuItem* motorbikeTab_ = nullptr;
    MenuItem* riderTab_ = nullptr;
    MenuItem* previous_ = nullptr;
    MenuItem* next_ = nullptr;
};

} // namespace cliffhop
