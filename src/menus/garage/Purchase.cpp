/*
 * Sells motorbikes and riders through one shared routine, so both follow the same rules. priceOf
 * turns a record's unlock type into a currency and an amount; unlock holds that against the purse,
 * takes the payment and then opens the lock. The two buy functions supply only a label for jewel
 * spending and the running total that coin spending is added to.
 */
#include "menus/garage/Purchase.h"

#include "core/app/GameApp.h"
#include "core/app/SpendJewels.h"
#include "core/save/GameStates.h"

namespace cliffhop {
namespace {

template <class Model>
std::optional<Price> unlockPrice(const Model& model) {
    switch (model.unlockType) {
    case Model::kUnlockWithCoins: return Price{Currency::Coins, model.unlockPrice};
    case Model::kUnlockWithJewels: return Price{Currency::Jewels, model.unlockPrice};
    default: return std::nullopt;
    }
}

// An exact purse is enough: at a price of 500, 500 coins buy and 499 give ShortOfCoins. A model
// that is already unlocked is refused before any payment, so it is not charged for twice.
template <class Model>
Deal unlock(Model& model, std::string_view purpose, void (*countCoins)(int)) {
    const std::optional<Price> price = priceOf(model);
    if (!price || !model.isLocked())
        return Deal::NotOnOffer;

    if (price->currency == Currency::Coins) {
        if (states().getMoney() < price->amount)
            return Deal::ShortOfCoins;
        states().deleteMoney(price->amount);
        countCoins(price->amount);
    } else {
        if (states().getDiamond() < price->amount)
            return Deal::ShortOfJewels;
        spendJewels(price->amount, Spending::UnlockOrUpgrade, purpose, model.id);
    }
    model.setIsUnlocked(1);
    return Deal::Done;
}

} // namespace

std::optional<Price> priceOf(const KvMotorModel& motor) {
    return unlockPrice(motor);
}

std::optional<Price> priceOf(const KvRiderModel& rider) {
    return unlockPrice(rider);
}

Deal buy(KvMotorModel& motor) {
    return unlock(motor, "unlock_motor", [](int coins) {
        states().setSumCostCoinsInMotor(saturatingAdd(states().getSumCostCoinsInMotor(), coins));
    });
}

Deal buy(KvRiderModel& rider) {
    return unlock(rider, "unlock_rider", [](int coins) {
        states().setSumCostCoinsInRider(saturatingAdd(states().getSumCostCoinsInRider(), coins));
    });
}

} // namespace cliffhop
