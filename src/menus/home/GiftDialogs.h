// What the two gift dialogs look like. Each loads its sheet, which whoever hears of its closing unloads.
#pragma once

#include "core/dialogs/KvCommonDlgs.h"

namespace cliffhop {

namespace Ask {
inline constexpr int SevenDayGift = 777;
inline constexpr int EventGift = 888;
} // namespace Ask

inline constexpr std::string_view kSevenDaySheet = "UI7DaysGift.plist";
inline constexpr std::string_view kEventSheet = "UIActive.plist";

/// For a player who has had that many gifts.
void showSevenDayDialog(KvCommonDlgs& dialog, int giftsGiven);
void showEventDialog(KvCommonDlgs& dialog);

} // namespace cliffhop
