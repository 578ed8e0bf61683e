/*
 * Takes a part's upgrade from payment to installation. startUpgrade pays for the level that
 * nextLevel gives, then records the target level and the start time on the part. The time left is
 * worked out from that record and the present clock whenever it is asked for, so no timer has to
 * run. The upgrade ends through installDueUpgrades or, for jewels, through finishUpgradeNow.
 */
#include "menus/garage/Upgrades.h"

#include "core/app/GameApp.h"
#include "core/app/SpendJewels.h"
#include "core/base/ListText.h"
#include "core/save/GameStates.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr Timestamp kMinute = 60;

void removeItemsByCmd(const KvMotorUpgradeData& level) {
    for (const Consumable& item : consumablesOf(level))
        states().removeItemFromList(item.code, item.count);
}

bool lacksItems(const KvMotorUpgradeData& level) {
    return std::ranges::any_of(consumablesOf(level), [](const auto& item) { return shortfallOf(item).has_value(); });
}

} // namespace

bool isFullyUpgraded(const KvMotorUpgradeType& part) {
    return part.getCurLevel() >= std::ssize(part.levels);
}

// The upgrade level is the target of the running upgrade, and 0 means that none is running.
bool isUpgrading(const KvMotorUpgradeType& part) {
    return part.getCurUpgradeLevel() > 0;
}

// The installed level does not change until the upgrade is done, so while one runs this is still
// the level being built. secondsLeft relies on that for its duration.
const KvMotorUpgradeData* nextLevel(const KvMotorUpgradeType& part) {
    return isFullyUpgraded(part) ? nullptr : app().getTagMotorUpgradeDatasByLevel(&part, part.getCurLevel() + 1);
}

std::vector<Consumable> consumablesOf(const KvMotorUpgradeData& level) {
    std::vector<Consumable> items;
    for (const Fields& entry : barEntries(level.consumables))
        items.push_back({entry.integer(0), entry.integer(1), entry.integer(2)});
    return items;
}

// With 5 needed, 2 in the bag and a unit price of 4, 3 are missing and cost 12 jewels.
std::optional<KvTagInfo> shortfallOf(const Consumable& item) {
    const int missing = item.count - states().getItemCountByCode(item.code);
    if (missing <= 0)
        return std::nullopt;
    return KvTagInfo{item.code, missing, missing * item.unitPrice};
}

Deal buyMissingItems(const KvTagInfo& shortfall) {
    if (states().getDiamond() < shortfall.price)
        return Deal::ShortOfJewels;
    states().deleteDiamond(shortfall.price, Spending::MissingParts);
    states().addItemTolist(shortfall.code, shortfall.missing);
    return Deal::Done;
}

// The checks must stay above the first payment, or a refusal could leave the player out of pocket.
// Coins are tested before jewels, so someone short of both is told about the coins.
Deal startUpgrade(const KvMotorModel& motor, KvMotorUpgradeType& part) {
    const KvMotorUpgradeData* level = nextLevel(part);
    if (!level || motor.isLocked() || isUpgrading(part) || lacksItems(*level))
        return Deal::NotOnOffer;
    if (states().getMoney() < level->needCoins)
        return Deal::ShortOfCoins;
    if (states().getDiamond() < level->needJewels)
        return Deal::ShortOfJewels;

    if (level->needCoins > 0) {
        states().deleteMoney(level->needCoins);
        states().setSumCostCoinsInUpgrade(saturatingAdd(states().getSumCostCoinsInUpgrade(), level->needCoins));
    }
    if (level->needJewels != 0)
        spendJewels(level->needJewels, Spending::UnlockOrUpgrade, "upgrade_motor", motor.id);
    removeItemsByCmd(*level);

    part.setCurUpgradeTime(DateTime().seconds());
    // From here on isUpgrading is true, which bars a second start.
    part.setCurUpgradeLevel(level->level);
    states().updaDailyMissionState(DailyTask::StartUpgrade);
    states().updateMissionState(ChallengeType::Upgrade, part.typeIndex);
    return Deal::Done;
}

Timestamp secondsLeft(const KvMotorUpgradeType& part) {
    const KvMotorUpgradeData* level = nextLevel(part);
    const Timestamp now = DateTime().seconds();
    if (!level || !isUpgrading(part) || now < part.getCurUpgradeTime())
        return 0;
    // Started at 1000 with 2 minutes needed, an upgrade has 60 seconds left at 1060. At 1130 the
    // sum is -10, which becomes 0.
    return std::max<Timestamp>(part.getCurUpgradeTime() + level->needMinutes * kMinute - now, 0);
}

// Whether something was installed is read from the number of running upgrades, which is lower
// after the update than before it.
bool installDueUpgrades(KvMotorModel& motor) {
    const auto running = std::ranges::count_if(motor.upgradeTypes, isUpgrading);
    states().updateCurMotorDatas(motor.id);
    return std::ranges::count_if(motor.upgradeTypes, isUpgrading) < running;
}

int finishNowPrice(Timestamp secondsLeft) {
    // Adding 59 before the division rounds up: 60 seconds cost 1 jewel, 61 cost 2, and 0 cost
    // nothing.
    return static_cast<int>((secondsLeft + kMinute - 1) / kMinute);
}

Deal finishUpgradeNow(KvMotorModel& motor, KvMotorUpgradeType& part, int price) {
    if (!isUpgrading(part))
        return Deal::NotOnOffer;
    if (states().getDiamond() < price)
        return Deal::ShortOfJewels;

    spendJewels(price, Spending::FinishUpgrade, "upgrade_immed", motor.id);
    // The target level is read here and in the next line, so it may be cleared only after both.
    part.setCurLevel(part.getCurUpgradeLevel());
    motor.setMotorVal(part.typeIndex, part.getCurUpgradeLevel(), UpgradeLevels::OnlyThat);
    part.setCurUpgradeLevel(0);
    states().updaDailyMissionState(DailyTask::FinishUpgrade);
    return Deal::Done;
}

} // namespace cliffhop
