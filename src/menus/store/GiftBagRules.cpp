/*
 * Decides which gift bags may be offered and carries out a purchase. The first item of a motorbike
 * bag is the motorbike itself, and giftMotor and giftItems split the bag on that rule.
 */
#include "menus/store/GiftBagRules.h"

#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"

#include <cstdlib>

namespace cliffhop {
namespace {

bool hasMotor(const KvGiftbagInfo& gift) {
    return gift.type == KvGiftbagInfo::kMotorBag && !gift.items.empty();
}

// Item bags can be sold again and again. A motorbike bag needs to be unsold and its motorbike
// known and still locked.
bool isOnSale(const KvGiftbagInfo& gift) {
    return gift.type != KvGiftbagInfo::kMotorBag || (gift.getSellState() <= 0 && getGiftMotorStatus(gift));
}

} // namespace

KvMotorModel* giftMotor(const KvGiftbagInfo& gift) {
    return hasMotor(gift) ? app().getTagMotorModelByID(gift.items.front().code) : nullptr;
}

std::span<const KvGiftItemInfo> giftItems(const KvGiftbagInfo& gift) {
    return std::span(gift.items).subspan(hasMotor(gift) ? 1 : 0);
}

bool getGiftMotorStatus(const KvGiftbagInfo& gift) {
    const KvMotorModel* motor = giftMotor(gift);
    return motor && motor->isLocked();
}

KvGiftbagInfo* pickGiftBag() {
    std::vector<KvGiftbagInfo*> candidates;
    for (KvGiftbagInfo& gift : tables().giftBags)
        candidates.push_back(&gift);

    // The limit shrinks as bags are struck out, while the count grows: with five bags, at most
    // three are drawn. The list cannot be empty at the draw.
    for (std::size_t attempts = 0; attempts < candidates.size(); ++attempts) {
        const auto drawn = candidates.begin() + lrand48() % std::ssize(candidates);
        if (isOnSale(**drawn))
            return *drawn;
        candidates.erase(drawn);
    }
    return nullptr;
}

bool buyGiftBag(KvGiftbagInfo& gift) {
    const int price = gift.price;
    if (states().getDiamond() < price)
        return false;

    states().deleteDiamond(price, Spending::GiftBag);
    gift.setSellState(1);
    // giftMotor does not look at the lock, so it still finds the motorbike once it is unlocked.
    if (KvMotorModel* motor = giftMotor(gift))
        motor->setIsUnlocked(1);
    for (const auto [code, count] : giftItems(gift))
        states().addItemTolist(code, count);
    states().FlushGameData();
    return true;
}

} // namespace cliffhop
