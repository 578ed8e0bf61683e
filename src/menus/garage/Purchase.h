// Buying a motorbike or a rider. The purchase stays in memory until the next save.
#pragma once

#include "core/base/Codes.h"
#include "core/dialogs/Widgets.h"
#include "core/tables/RoleRecords.h"

#include <optional>

namespace cliffhop {

struct Price {
    Currency currency = Currency::Coins;
    int amount = 0;
};

/// How a purchase went. Unless it is done, nothing has changed.
enum class Deal { Done, ShortOfCoins, ShortOfJewels, NotOnOffer };

/// Nothing for an unlock type that is not sold.
std::optional<Price> priceOf(const KvMotorModel& motor);
std::optional<Price> priceOf(const KvRiderModel& rider);

/// Pays for a locked one and unlocks it.
[[nodiscard]] Deal buy(KvMotorModel& motor);
[[nodiscard]] Deal buy(KvRiderModel& rider);

} // namespace cliffhop
