/*
 * Keeps two lists and lets one pair of arrows serve whichever is showing. Neither addLists nor
 * addButtons chooses a page, so a screen calls both and then switchSelectorPage, which uses the
 * lists, tabs and arrows they stored.
 */
#include "menus/garage/SelectorPages.h"

#include "core/dialogs/Widgets.h"
#include "menus/widgets/PagedList.h"

namespace cliffhop {
namespace {

constexpr float kDragSlack = 10;
/// The motorbikes' window lies a little lower, to take in what hangs below their buttons.
constexpr float kMotorbikeWindowDrop = 15;

// Takes the arrows away from the list whether it is shown or not. The tab of the shown list is
// disabled, so it cannot be pressed again.
void present(PagedList& list, MenuItem& tab, bool shown) {
    list.setVisible(shown);
    list.setArrows(nullptr, nullptr);
    tab.setEnabled(!shown);
    tab.setSelected(shown);
}

} // namespace

void SelectorPages::addLists(Node& parent, Vec2 corner, Size window, float pageWidth) {
    const auto addList = [&](float drop) {
        const PagedList::Layout layout{
            .window = {0, -drop, window.width, window.height}, .pageLength = pageWidth, .slack = kDragSlack};
        return parent.add(make<PagedList>(layout), corner, kMenuDepth - 1);
    };
    motorbikes_ = addList(kMotorbikeWindowDrop);
    riders_ = addList(0);
}

void SelectorPages::switchSelectorPage(SelectorPage page) {
    current_ = page;
    present(*motorbikes_, *motorbikeTab_, page == SelectorPage::Motorbikes);
    present(*riders_, *riderTab_, page == SelectorPage::Riders);
    // This has to follow both calls above, which would otherwise take the arrows back from the
    // current list.
    currentList().setArrows(previous_, next_);
}

PagedList& SelectorPages::currentList() const {
    return current_ == SelectorPage::Riders ? *riders_ : *motorbikes_;
}

void SelectorPages::addButtons(Menu& menu, const Buttons& buttons) {
    const auto tab = [this](SelectorPage page) {
        return [this, page] {
            playButtonSound();
            switchSelectorPage(page);
        };
    };
    // The list is looked up at the press, not when the button is made, so the arrows follow a
    // change of tab. The handlers hold `this`, so this object must outlive the menu's buttons.
    const auto arrow = [this](int step) {
        return [this, step] {
            playButtonSound();
            currentList().flipToItemPage(currentList().page() + step);
        };
    };
    motorbikeTab_ =
        menu.add(button(buttons.motorbikeTab.name, tab(SelectorPage::Motorbikes)), buttons.motorbikeTab.place);
    riderTab_ = menu.add(button(buttons.riderTab.name, tab(SelectorPage::Riders)), buttons.riderTab.place);
    previous_ = menu.add(button(buttons.previous.name, arrow(-1)), buttons.previous.place);
    next_ = menu.add(button(buttons.next.name, arrow(+1)), buttons.next.place);
}

} // namespace cliffhop
