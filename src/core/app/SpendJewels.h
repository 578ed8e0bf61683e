// Paying with jewels, which is always reported as a usage event.
#pragma once

#include "core/base/Codes.h"

#include <string_view>

namespace cliffhop {

/// Takes the jewels and reports what for: a `purpose` such as "unlock_motor", and which one. It does not save.
void spendJewels(int amount, Spending kind, std::string_view purpose, std::string_view which);
void spendJewels(int amount, Spending kind, std::string_view purpose, int which);

} // namespace cliffhop
