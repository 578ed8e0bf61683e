#include "core/tables/RoleRecords.h"

namespace cliffhop {

// Nothing is reset first, so adding the same level twice counts its gain twice.
void KvMotorModel::setMotorVal(int typeIndex, int level, UpgradeLevels which) {
    if (typeIndex < 1 || typeIndex > std::ssize(upgradeTypes))
        return;
    for (const KvMotorUpgradeData& upgrade : upgradeTypes[typeIndex - 1].levels) {
        // With level 3, UpToThat adds the gains of levels 1, 2 and 3, and OnlyThat those of 3
        // alone.
        if (which == UpgradeLevels::UpToThat ? upgrade.level <= level : upgrade.level == level) {
            current_.speed += upgrade.gain.speed;
            current_.acceleration += upgrade.gain.acceleration;
            current_.technic += upgrade.gain.technic;
            current_.grip += upgrade.gain.grip;
        }
    }
}

} // namespace cliffhop
