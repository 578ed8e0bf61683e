// The right half of the results panel: the rider, with the player's level and experience, and the motorbike. Each card
// is a button for choosing another. It lies at the panel's origin.
#pragma once

#include "core/dialogs/Widgets.h"

namespace cliffhop {

class ResultsRoleCards : public Node {
public:
    ResultsRoleCards(std::function<void()> riderPressed, std::function<void()> motorPressed);

    void setEnabled(bool enabled);
    void updateSeledTargets();
    /// Moves the bar to the player's experience, and celebrates a new level.
    void updateExpBar();

private:
    void buildExpBar();
    void playLevelUpEffect();

    MenuItem* riderCard_ = nullptr;
    MenuItem* motorCard_ = nullptr;
    Sprite* rider_ = nullptr;
    Sprite* motor_ = nullptr;
    ProgressBar* expBar_ = nullptr;
    CharMapLabel* level_ = nullptr;
    int shownLevel_ = 0;
    float shownPercent_ = 0;
};

} // namespace cliffhop
