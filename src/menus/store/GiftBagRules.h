// Which gift bag is offered, and what buying it does.
#pragma once

#include "core/tables/ItemRecords.h"

#include <span>

namespace cliffhop {

struct KvMotorModel;

/// The motorbike of a motorbike bag; null for an item bag, and when there is no such motorbike.
KvMotorModel* giftMotor(const KvGiftbagInfo& gift);
/// What the bag holds beside its motorbike.
std::span<const KvGiftItemInfo> giftItems(const KvGiftbagInfo& gift);
/// Whether it is a motorbike bag whose motorbike the player has yet to unlock.
bool getGiftMotorStatus(const KvGiftbagInfo& gift);

/// Draws bags until one can be sold. It gives up, with null, when it has drawn as many as it has left to draw from,
/// so offers grow rarer as the garage fills.
KvGiftbagInfo* pickGiftBag();

/// Takes the jewels, grants everything and saves. False, with nothing changed, when the jewels are short.
[[nodiscard]] bool buyGiftBag(KvGiftbagInfo& gift);

} // namespace cliffhop
