// Coins, jewels, owned items and the bag's stacks.
#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/RoleRecords.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"

#include <algorithm>

namespace cliffhop {
namespace {

using ItemList = std::vector<KvMotorPart>;

/// What is left of a purse after paying.
int afterPaying(int purse, int amount) {
    // Subtracting as doubles keeps a large or negative amount from overflowing int. A purse of 100
    // less 250 gives -150, which becomes 0; an empty or negative purse yields 0 whatever the
    // amount.
    return purse > 0 ? std::max(truncateToInt(static_cast<double>(purse) - amount), 0) : 0;
}

const KvMotorPartInfoData* kindOf(int code) {
    const KvMotorPartInfoData* kind = app().getMotoPartInfoDataByCode(code);
    if (!kind)
        logLine("Unkown Item!");
    return kind;
}

// Callers pass either the owned lists or the stack lists, so one choice serves both. Null means
// the kind belongs in neither, and callers must check for it.
ItemList* listFor(const KvMotorPartInfoData& kind, ItemList& parts, ItemList& blueprints) {
    switch (kind.type) {
    case KvMotorPartInfoData::kPart: return &parts;
    case KvMotorPartInfoData::kBlueprint: return &blueprints;
    default: return nullptr;
    }
}

/// Takes up to `count` items from the list and returns how many are still owed.
int takeFrom(ItemList& items, int code, int count) {
    for (KvMotorPart& item : items) {
        if (item.code == code) {
            // `count` must not be negative, since clamp needs its lower bound at or below the
            // upper one. Owing 5 with entries of 3 and 4 takes 3, then 2, and leaves 0 and 2.
            const int taken = std::clamp(item.getItemCount(), 0, count);
            item.setItemCount(item.getItemCount() - taken);
            count -= taken;
        }
    }
    // Erasing waits until the loop is over, because removing entries inside it would invalidate
    // the iteration.
    std::erase_if(items, [code](const KvMotorPart& item) { return item.code == code && item.getItemCount() == 0; });
    return count;
}

/// Tops up the kind's stacks, then begins new ones while there is room. Returns how many items found no place.
int stackUp(ItemList& stacks, const KvMotorPartInfoData& kind, int count) {
    for (KvMotorPart& stack : stacks) {
        if (stack.code == kind.code && count > 0) {
            // With a maximum of 10, a stack of 7 and 15 to place, 3 go here and the loop below
            // opens stacks of 10 and 2.
            const int added = std::min(count, kind.maxCount - stack.getItemCount());
            stack.setItemCount(stack.getItemCount() + added);
            count -= added;
        }
    }
    // Without the check on `maxCount`, a kind with a maximum of zero would fill the list with
    // empty stacks. The limit on stacks is shared by all kinds in the list.
    while (count > 0 && kind.maxCount > 0 && stacks.size() < GameStates::kMaxStacks)
        count -= stacks.emplace_back(kind.code, std::min(count, kind.maxCount)).getItemCount();
    return count;
}

} // namespace

void GameStates::addMoney(int amount) {
    coins_ = std::max(saturatingAdd(coins_, amount), 0);
    // The running total takes the amount as given, even where the purse itself was held at zero.
    coinsGained_ = saturatingAdd(coinsGained_, amount);
}

void GameStates::deleteMoney(int amount) {
    coins_ = afterPaying(coins_, amount);
}

void GameStates::addDiamond(int amount) {
    jewels_ = std::max(saturatingAdd(jewels_, amount), 0);
    jewelsGained_ = saturatingAdd(jewelsGained_, amount);
}

void GameStates::deleteDiamond(int amount, Spending kind) {
    if (amount < 1)
        return;
    // Noted before paying, because the payment may empty the purse and hide that there was
    // something to spend.
    const bool spent = jewels_ > 0;
    jewels_ = afterPaying(jewels_, amount);
    // The range relies on the order of the `Spending` enumerators, and their numbers are matched
    // against the challenge's sub type, so reordering them changes which purchases count.
    if (spent && kind >= Spending::FinishUpgrade && kind <= Spending::GiftBag)
        updateMissionState(ChallengeType::SpendJewels, static_cast<int>(kind));
}

// Returns 1 for coins and jewels only; stored items, experience and unknown codes give 0. The
// lookup comes first, so even coins need a record in the table.
int GameStates::addItemTolist(int code, int count) {
    const KvMotorPartInfoData* kind = kindOf(code);
    if (!kind)
        return 0;
    switch (code) {
    case item_code::kCoins: addMoney(count); return 1;
    case item_code::kJewels:
        addDiamond(count);
        jewelsGranted_ = saturatingAdd(jewelsGranted_, count);
        return 1;
    case item_code::kExperience: app().addExp(count); return 0;
    default: break;
    }

    if (ItemList* items = listFor(*kind, parts_, blueprints_)) {
        config().setIsTipInventy(true);
        // An owned kind grows in its one entry here, without regard to the stack maximum.
        // Splitting into stacks is left to updateInventoryItems, which this method does not call.
        const auto owned = std::ranges::find_if(*items, [code](const KvMotorPart& item) { return item.code == code; });
        if (owned == items->end())
            items->emplace_back(code, count);
        else
            owned->setItemCount(saturatingAdd(owned->getItemCount(), count));
    }
    return 0;
}

void GameStates::addItemByCmd(std::string_view command) {
    for (const auto& [code, count] : parseItemCommand(command))
        addItemTolist(code, count);
}

// Adds up every entry with the code, since a list read from the save may hold the same code more
// than once.
int GameStates::getItemCountByCode(int code) const {
    int total = 0;
    for (const ItemList* items : {&parts_, &blueprints_}) {
        for (const KvMotorPart& item : *items) {
            if (item.code == code)
                total = saturatingAdd(total, item.getItemCount());
        }
    }
    return total;
}

bool GameStates::removeItemFromList(int code, int count) {
    // Checking the total first means a request that is too large takes nothing at all.
    if (count < 0 || getItemCountByCode(code) < count)
        return false;
    // The inner call runs first: parts pay what they can, and only the remainder is asked of the
    // blueprints.
    takeFrom(blueprints_, code, takeFrom(parts_, code, count));
    updateInventoryItems();
    return true;
}

// The stacks are derived from the owned lists and rebuilt from nothing each time. Items that find
// no room in them remain owned.
void GameStates::updateInventoryItems() {
    partStacks_.clear();
    blueprintStacks_.clear();
    for (const ItemList* items : {&parts_, &blueprints_}) {
        for (const KvMotorPart& item : *items)
            addItemToInventory(item.code, item.getItemCount());
    }
}

int GameStates::addItemToInventory(int code, int count) {
    const KvMotorPartInfoData* kind = kindOf(code);
    if (!kind)
        return 0;
    switch (code) {
    case item_code::kCoins: addMoney(count); return 1;
    case item_code::kJewels: addDiamond(count); return 1;
    default: break;
    }
    ItemList* stacks = listFor(*kind, partStacks_, blueprintStacks_);
    // Gives 1 only if everything found a place. On 0 the items that did fit stay stacked.
    return stacks && stackUp(*stacks, *kind, count) <= 0 ? 1 : 0;
}

void GameStates::updateCurMotorDatas(int motorId) {
    KvMotorModel* motor = app().getTagMotorModelByID(motorId);
    if (!motor)
        return;
    for (KvMotorUpgradeType& type : motor->upgradeTypes) {
        // Null when the table has no level after the current one, in which case the type is left
        // as it is.
        const KvMotorUpgradeData* next =
            app().getTagMotorUpgradeDatasByLevel(&type, saturatingAdd(type.getCurLevel(), 1));
        const Timestamp elapsed = wallClockSeconds() - type.getCurUpgradeTime();
        // For a next level needing 10 minutes, 600 elapsed seconds still wait and 601 complete it.
        // The minutes become a `Timestamp` before the multiplication, so the product is not formed
        // as int.
        if (!next || (elapsed >= 0 && elapsed <= Timestamp{next->needMinutes} * 60))
            continue;
        // Level 0 means that no upgrade is pending, so there is nothing to apply.
        if (const int level = type.getCurUpgradeLevel(); level > 0) {
            type.setCurLevel(level);
            motor->setMotorVal(type.typeIndex, level, UpgradeLevels::OnlyThat);
        }
        type.setCurUpgradeLevel(0);
    }
}

} // namespace cliffhop
