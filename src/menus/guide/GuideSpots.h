// Where the guide points: for each step that waits for a press, the control's screen and place.
#pragma once

#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

#include <optional>

namespace cliffhop {

/// The guides, by their teach index.
enum class Lesson { Name = 0, FirstRace = 1, Missions = 2, Multiplayer = 3, Challenges = 4, Garage = 5 };

enum class GuideScreen { MainMenu, Results };

struct GuideSpot {
    Vec2 hole;    ///< In the window.
    Vec2 textBox; ///< From the middle of the window.
    /// At the window's lower edge the hand comes from above, its top this far over the highlight; else 0.
    float handAbove = 0;
    GuideScreen screen = GuideScreen::MainMenu;
};

std::optional<GuideSpot> guideSpot(Lesson lesson, int step, Size window);

/// Whether the current stage is the one whose results start the last guide.
bool isGarageLessonStage();
/// Whether the player has won the stage after that one.
bool hasOutgrownGarageLesson();

} // namespace cliffhop
