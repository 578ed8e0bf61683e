// The road along the foot of the tournament lobby: how far the player has come, with a cup at the end of each
// tournament. A cup that has been won is the button for its award. The board is placed by its centre.
#pragma once

#include "core/dialogs/Widgets.h"

#include <functional>
#include <vector>

namespace cliffhop {

class ScheduleBoard : public Node {
public:
    explicit ScheduleBoard(const std::function<void(int tournamentType)>& awardPressed);

    void setProgress(float percent) { progress_->setPercent(percent); }
    void updateTournamentAward();

private:
    ProgressBar* progress_;
    std::vector<MenuItem*> cups_; // Tagged with their tournaments' types.
};

} // namespace cliffhop
