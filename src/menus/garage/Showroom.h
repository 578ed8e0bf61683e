// Small things that the garage and the quick selector both show: abilities, prices and the outcome of a purchase.
#pragma once

#include "menus/garage/Purchase.h"

#include <array>

namespace cliffhop {

class KvCommonDlgs;

inline constexpr std::string_view kSmallFont = "fontTmt14.fnt";
inline constexpr Color kLockedTint{100, 100, 100};

struct AbilityRow {
    std::string_view name; ///< As it ends the names of its captions.
    int Abilities::*value;
};

inline constexpr std::array<AbilityRow, 4> kAbilityRows{{
    {"maxspeed", &Abilities::speed},
    {"accspeed", &Abilities::acceleration},
    {"technic", &Abilities::technic},
    {"grip", &Abilities::grip},
}};

/// How much of an ability's bar the value fills.
constexpr float abilityPercent(int value) {
    constexpr float kFullBar = 500;
    return static_cast<float>(value) * 100 / kFullBar;
}

/// A bonus as the wide figures write it, whose '<' is a plus sign.
Ref<CharMapLabel> bonusFigures(int bonus, const Look& look);

/// What the buttons on the cards do, given the id of a motorbike or a rider.
struct CardActions {
    std::function<void(int id)> select;
    std::function<void(int id)> buy;
};

/// A button of that name with the price on it, if there is one.
Ref<MenuItem> buyButton(std::string_view name, std::optional<Price> price, Color color, std::function<void()> pressed);

/// Whether the deal is done. If it failed for want of coins or jewels, `dialog` offers the store.
bool wentThrough(Deal deal, KvCommonDlgs& dialog);

} // namespace cliffhop
