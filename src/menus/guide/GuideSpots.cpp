/*
 * Finds the place on the screen that belongs to a step of a lesson, and answers two questions
 * about the stage tied to the garage lesson. The places are worked out from the window size at
 * each call, some from its edges and others from its middle.
 */
#include "menus/guide/GuideSpots.h"

#include "core/app/GameApp.h"
#include "core/tables/GameTables.h"

namespace cliffhop {
namespace {

constexpr int kGarageLessonMap = 1;
constexpr int kGarageLessonStage = 9;
constexpr int kAnyStep = -1;

struct Row {
    Lesson lesson;
    int step;
    GuideSpot spot;
};

} // namespace

std::optional<GuideSpot> guideSpot(Lesson lesson, int step, Size window) {
    const auto [w, h] = window;
    const Vec2 middle = window.center();
    // Two lessons point at this same spot, so it is written once.
    const GuideSpot homeFromResults{middle + Vec2{-218, -215}, {30, 0}, 0, GuideScreen::Results};
    const Row rows[] = {
        {Lesson::Name, kAnyStep, {{170, h - 30}, {30, 0}}},            // the name
        {Lesson::FirstRace, 0, {{w - 315, 118}, {30, 0}}},             // single play
        {Lesson::FirstRace, 1, {middle + Vec2{-250, -10}, {30, 155}}}, // the first map
        {Lesson::FirstRace, 2, {middle + Vec2{-280, 73}, {30, -155}}}, // the first stage
        {Lesson::FirstRace, 3, homeFromResults},
        {Lesson::Missions, 2, {{316, 50}, {60, 0}, 90}},             // missions
        {Lesson::Missions, 3, {middle + Vec2{365, 245}, {60, 0}}},   // close them
        {Lesson::Multiplayer, 0, {{w - 115, 118}, {30, 0}}},         // multiplayer
        {Lesson::Multiplayer, 1, {{50, h - 190}, {120, -65}}},       // back
        {Lesson::Challenges, 0, {{395, 50}, {30, 0}, 100}},          // challenges
        {Lesson::Challenges, 1, {{50, h - 185}, {60, -65}}},         // back
        {Lesson::Challenges, 3, {middle + Vec2{365, 255}, {30, 0}}}, // close them
        {Lesson::Garage, 0, homeFromResults},
        {Lesson::Garage, 1, {{60, middle.y - 29}, {200, 0}}}, // the garage
    };
    // The first matching row wins, and a kAnyStep row matches whatever step is asked for. Steps
    // without a row, such as step 2 of Challenges, give nothing.
    for (const Row& row : rows) {
        if (row.lesson == lesson && (row.step == step || row.step == kAnyStep))
            return row.spot;
    }
    return std::nullopt;
}

bool isGarageLessonStage() {
    return app().getCurMapID() == kGarageLessonMap && app().getCurStageID() == kGarageLessonStage;
}

// True once stage 10 of map 1, the one after the lesson's stage, is finished. If the map or that
// stage is not found, the answer is false.
bool hasOutgrownGarageLesson() {
    KvMapData* map = app().getTagMapByID(kGarageLessonMap);
    const KvStageDate* following = map ? map->getTagStage(kGarageLessonStage + 1) : nullptr;
    return following && following->isFinished();
}

} // namespace cliffhop
