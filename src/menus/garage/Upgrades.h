// The rules of upgrading a motorbike's parts. A level costs coins, jewels and items, is built on the wall clock, and
// can be finished at once for a jewel a minute. Changes stay in memory until the next save.
#pragma once

#include "menus/garage/Purchase.h"

#include <vector>

namespace cliffhop {

/// One kind of item that a level uses up.
struct Consumable {
    int code = 0;
    int count = 0;
    int unitPrice = 0; ///< Jewels for each one that is missing.
};

/// What the bag lacks of one kind of item.
struct KvTagInfo {
    int code = 0;
    int missing = 0;
    int price = 0; ///< Jewels for all of them.
};

bool isFullyUpgraded(const KvMotorUpgradeType& part);
bool isUpgrading(const KvMotorUpgradeType& part);
/// The level after the installed one, or null.
const KvMotorUpgradeData* nextLevel(const KvMotorUpgradeType& part);

std::vector<Consumable> consumablesOf(const KvMotorUpgradeData& level);
/// Nothing when the bag holds enough.
std::optional<KvTagInfo> shortfallOf(const Consumable& item);
[[nodiscard]] Deal buyMissingItems(const KvTagInfo& shortfall);

/// Pays for the part's next level and starts its clock. It is not on offer while items are missing.
[[nodiscard]] Deal startUpgrade(const KvMotorModel& motor, KvMotorUpgradeType& part);
/// Until the running upgrade is ready; 0 when it is, or when none runs.
Timestamp secondsLeft(const KvMotorUpgradeType& part);
/// Installs the upgrades whose time has passed, or that started in the future, and tells whether there were any.
bool installDueUpgrades(KvMotorModel& motor);

/// A jewel for each minute that is left, a started one included.
int finishNowPrice(Timestamp secondsLeft);
/// Installs the running upgrade for `price` jewels.
[[nodiscard]] Deal finishUpgradeNow(KvMotorModel& motor, KvMotorUpgradeType& part, int price);

} // namespace cliffhop
