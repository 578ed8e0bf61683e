// The figures that are taken in the running game: of races, of tracks of two lengths, and of the menu screens.
#pragma once

#include "bench/GameBench.h"

#include <filesystem>

namespace cliffhop::bench {

struct Extent {
    bool quick = false;            ///< Only seconds of each race: enough to show that every figure can be taken.
    std::filesystem::path content; ///< The content folder, whose worlds the two made-up tracks use.
};

/// tick_over_step, frame_over_fill, race_draw_calls and worst_over_median. Starts and ends at the main menu.
void measureRaces(GameBench& bench, const Extent& extent);
/// long_over_short. Starts and ends at the main menu.
void measureTrackLengths(GameBench& bench, const Extent& extent);
/// menu_draw_calls. Starts and ends at the main menu.
void measureMenus(GameBench& bench);

} // namespace cliffhop::bench
