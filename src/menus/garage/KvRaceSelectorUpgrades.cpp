#include "menus/garage/KvRaceSelector.h"
#include "menus/garage/MotorbikePage.h"
#include "menus/widgets/PagedList.h"

namespace cliffhop {

MotorbikePage* KvRaceSelector::shownPage() const {
    return motorbikePages_.empty() ? nullptr : motorbikePages_[pages_.motorbikes().page()];
}

void KvRaceSelector::showMotorbikePage() {
    finishedNow_ = false;
    for (MotorbikePage* page : motorbikePages_)
        page->showBoards(page == shownPage());
    // Another motorbike's upgrade may have used up items that this page's panel counted.
    if (MotorbikePage* page = shownPage())
        page->update();
}

void KvRaceSelector::btnUpgragePartPress(MotorbikePage& page, int part) {
    playButtonSound();
    page.motor().setCurSelectedType(part);
    finishedNow_ = false;
    page.update();
}

void KvRaceSelector::btnUpGradePress(MotorbikePage& page) {
    playButtonSound();
    KvMotorUpgradeType* part = page.chosenPart();
    if (!part || !wentThrough(startUpgrade(page.motor(), *part), *dialog_))
        return;
    finishedNow_ = false;
    page.update();
}

void KvRaceSelector::btnsupplementPress(MotorbikePage& page, std::optional<KvTagInfo> shortfall) {
    playButtonSound();
    if (shortfall && wentThrough(buyMissingItems(*shortfall), *dialog_))
        page.update();
}

void KvRaceSelector::btnImmediatelyPress(MotorbikePage& page, int price) {
    playButtonSound();
    KvMotorUpgradeType* part = page.chosenPart();
    if (!part || !wentThrough(finishUpgradeNow(page.motor(), *part, price), *dialog_))
        return;
    finishedNow_ = true;
    page.update();
}

void KvRaceSelector::updateUpGradeTime() {
    MotorbikePage* page = shownPage();
    if (!page || finishedNow_)
        return;
    if (installDueUpgrades(page->motor()))
        page->update();
    else
        page->updateClock();
}

} // namespace cliffhop
