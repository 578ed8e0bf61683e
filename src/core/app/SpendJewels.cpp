/*
 * Takes the jewels from the game state, then sends a "jewels_cost" event with the amount as its
 * value. The purpose "unlock_motor" with 3 is reported as "cost_on=unlock_motor,cost_tag=3".
 */
#include "core/app/SpendJewels.h"

#include "core/app/GameApp.h"
#include "core/base/Format.h"
#include "core/save/GameStates.h"

namespace cliffhop {

void spendJewels(int amount, Spending kind, std::string_view purpose, std::string_view which) {
    states().deleteDiamond(amount, kind);
    app().trackEventWithParams("jewels_cost", static_cast<float>(amount),
                               formatText("cost_on=%s,cost_tag=%s", purpose, which));
}

void spendJewels(int amount, Spending kind, std::string_view purpose, int which) {
    spendJewels(amount, kind, purpose, std::to_string(which));
}

} // namespace cliffhop
