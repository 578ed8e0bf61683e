/*
 * Puts garage boxes one at a time on a bare stage and checks what they draw for a given level,
 * ability or bonus. garageStage() must run first: it boots the game, waits for the menu, swaps in
 * a new stage and adds the sprite sheet the boxes draw from. A test then feeds its box a model,
 * lets some time play, and counts pictures by name, reads bars or compares heights.
 */
#include "core/tables/GameTables.h"
#include "engine/render/ProgressBar.h"
#include "menus/garage/KvCtrlMotorBox.h"
#include "menus/garage/KvCtrlMotorInfoBox.h"
#include "menus/garage/KvRiderInfoBox.h"
#include "support/ScenarioStage.h"

namespace cliffhop {
namespace {

class InfoBoxes : public support::StageScenario {
protected:
    Scene& garageStage() {
        start();
        play("until ms_top_bar");
        Scene& scene = newStage();
        frames().addSheet("UIRaceSelector.plist");
        return scene;
    }

    /// The bars of that picture, from the top.
    std::vector<ProgressBar*> bars(std::string_view picture) {
        std::vector<ProgressBar*> found;
        // Sightings are numbered from 1, so the bound is inclusive. The cast is unchecked: the
        // picture must belong to progress bars alone.
        for (int row = 1; row <= count(picture); ++row)
            found.push_back(static_cast<ProgressBar*>(find(picture, row).node));
        return found;
    }
};

TEST_F(InfoBoxes, TheLevelIndicatorLightsOneSegmentALevel) {
    struct Case {
        int motorType;
        int segments;
    };
    // Level 3 exists for each of these types, so the first count can be the same 3. Type 1 is then
    // already full, and its last step changes nothing.
    for (const auto [motorType, segments] : {Case{1, 3}, Case{2, 5}, Case{3, 6}}) {
        SCOPED_TRACE(motorType);
        const std::string slot = formatText("rs_part_levelbg%d", segments);
        const std::string lit = formatText("rs_part_levelitem%d", segments);
        KvCtrlMotorBox& box = *garageStage().add(KvCtrlMotorBox::create(), windowSize().center());
        box.initMotorCtl(motorType);
        box.upDataCtrlStatus(3);
        play("wait 0.1");
        EXPECT_EQ(count(slot), segments);
        EXPECT_EQ(count(lit), 3);

        // One past the end and one below the start, for type 2 the levels 6 and -1. The 3 segments
        // lit before must survive both.
        box.upDataCtrlStatus(segments + 1);
        box.upDataCtrlStatus(-1);
        play("wait 0.1");
        EXPECT_EQ(count(lit), 3) << "a level without segments changes nothing";
        box.upDataCtrlStatus(segments);
        play("wait 0.1");
        EXPECT_EQ(count(lit), segments);
    }
}

TEST_F(InfoBoxes, TheAbilityPanelPreviewsTheNextLevelAndNothingBeyondTheLast) {
    KvCtrlMotorInfoBox& box = *garageStage().add(KvCtrlMotorInfoBox::create(), windowSize().center());
    KvMotorModel motor = tables().motors.front();
    motor.setCurMaxSpeed(200);
    motor.setCurGrip(250);
    KvMotorUpgradeType part = motor.upgradeTypes.front();
    part.setCurLevel(0);
    // The next level raises speed alone, so a "+0" for another ability would be a row that should
    // have stayed blank.
    part.levels.front() = {1, {.speed = 30}, "", 0, 0, 1};

    box.updateCurMotorInfo(motor);
    box.updateNextLevelInfo(motor, part);
    play("wait 0.6");
    EXPECT_TRUE(sees("200") && sees("250") && sees("+30"));
    EXPECT_EQ(count("+0"), 0);
    // These pointers are read again after the second update, which therefore has to reuse the
    // bars, not rebuild them.
    const std::vector<ProgressBar*> previews = bars("rs_abilitymax_bar_fg");
    ASSERT_EQ(previews.size(), 4u);
    EXPECT_FLOAT_EQ(previews[0]->percent(), 50) << "(200 + 30 + 20) / 500";
    EXPECT_FLOAT_EQ(previews[3]->percent(), 50) << "grip 250, which nothing raises";
    EXPECT_FLOAT_EQ(bars("rs_ability_bar_fg").at(3)->percent(), 50);

    // The level indexes the next row of levels, so a level equal to their number has no next row
    // to preview.
    part.setCurLevel(static_cast<int>(part.levels.size()));
    box.updateNextLevelInfo(motor, part);
    play("wait 0.1");
    EXPECT_FALSE(sees("+30"));
    for (const ProgressBar* preview : previews)
        EXPECT_EQ(preview->percent(), 0);
}

TEST_F(InfoBoxes, ARiderCardCentresItsBonusRows) {
    Scene& scene = garageStage();
    KvRiderModel rider = tables().riders.front();
    const auto cardWith = [&](Abilities bonuses) -> KvRiderInfoBox& {
        rider.base = bonuses;
        KvRiderInfoBox& card = *scene.add(KvRiderInfoBox::create(), windowSize().center());
        card.initRiderInfoBox(rider);
        play("wait 0.1");
        return card;
    };
    const auto rowY = [this](std::string_view caption) { return find(caption).box.center().y; };

    KvRiderInfoBox& one = cardWith({.technic = 5});
    // Kept as a number because the card is removed below. It serves the second card too, which has
    // the same centre and must have the same height.
    const float top = one.background().worldBox().top() - 80;
    EXPECT_EQ(count("rs_rider_technic"), 1);
    EXPECT_EQ(count("rs_rider_maxspeed") + count("rs_rider_grip"), 0);
    EXPECT_TRUE(sees("<5"));
    EXPECT_NEAR(rowY("rs_rider_technic"), top - 35, 0.5);
    one.removeFromParent();

    cardWith({.speed = 3, .grip = 2});
    // Two rows lie 36 apart around the single row's place: (17 + 53) / 2 = 35.
    EXPECT_NEAR(rowY("rs_rider_maxspeed"), top - 17, 0.5);
    EXPECT_NEAR(rowY("rs_rider_grip"), top - 53, 0.5);
}

} // namespace
} // namespace cliffhop
