// The one text form of every reward: "code,count" entries joined by "|". Codes are rows of the item table.
#pragma once

#include "kit/base/Namespace.h"

#include <string>
#include <string_view>
#include <vector>

namespace cliffhop {

/// The codes that are not things for the bag.
namespace item_code {
inline constexpr int kCoins = 0;
inline constexpr int kJewels = 1;
inline constexpr int kExperience = 3;
} // namespace item_code

struct ItemAmount {
    int code = 0;
    int count = 0;

    friend bool operator==(ItemAmount, ItemAmount) = default;
};

/// Entries shorter than three characters are skipped, and fields after the second ignored. A lone number is both code
/// and count.
std::vector<ItemAmount> parseItemCommand(std::string_view command);
std::string makeItemCommand(const std::vector<ItemAmount>& items);

} // namespace cliffhop
