// The left half of the results panel after a win: the times, the rewards, the stars and the medal for a new record,
// which come in one after another. It lies at the panel's origin, and only shows: its owner pays.
#pragma once

#include "core/dialogs/Widgets.h"
#include "engine/render/Particles.h"
#include "race/results/StageRules.h"

#include <deque>

namespace cliffhop {

class WinDisplay : public Node {
public:
    /// The moments of the show at which the owner has something to do.
    struct Cues {
        std::function<void()> coinsShown;
        std::function<void()> experienceShown;
        std::function<void()> finished;
    };

    /// `bestTime` is the stage's, with this win counted.
    WinDisplay(const StageWin& win, float bestTime);

    void play(Cues cues);
    void stopParticles();

private:
    void buildFigures(const StageWin& win, float bestTime);
    CharMapLabel* addReward(int amount, std::string_view iconFrame, Color color, Vec2 place);
    void buildStars(const StageWin& win);
    Sprite* addStar(std::string_view dark, std::string_view litFrame, Vec2 offset, float litLift);
    void buildMedal();

    void popStars();
    void showNewRecord();
    void popStarsOver();

    Cues cues_;
    bool newRecord_;
    std::deque<Sprite*> starsToLight_;

    CharMapLabel* time_ = nullptr;
    CharMapLabel* coins_ = nullptr;
    CharMapLabel* experience_ = nullptr;
    Sprite* starBox_ = nullptr;
    Sprite* medal_ = nullptr;
    Particles* medalSparkles_ = nullptr;
    Particles* fountain_ = nullptr;
};

} // namespace cliffhop
