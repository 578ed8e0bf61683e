/*
 * Writes a small set of XML tables into a temporary asset folder and starts the game on them, so
 * that tests can rely on fixed numbers. The tables must be in the folder before the start, because
 * that is when they count. The other methods restart or kill the game, or change the loaded tables
 * in place to put a single challenge in force.
 */
#include "core/SmallGame.h"

#include <fmt/core.h>

namespace support {

using namespace cliffhop;

namespace {

std::string item(int code, int type, int maxCount) {
    return fmt::format(
        "<item_info><item_code>{}</item_code><item_type>{}</item_type><max_count>{}</max_count></item_info>", code,
        type, maxCount);
}

std::string dailyMission(int id, int target, int activeness) {
    return fmt::format("<DailyMission_Info><mission_id>{}</mission_id><max_schedule>{}</max_schedule>"
                       "<add_activeness>{}</add_activeness></DailyMission_Info>",
                       id, target, activeness);
}

// The stage id counts from one: 2 is the stage with index 1, which the tests pass in their race
// reports.
std::string challengeRow(int id, int type, int subType, int target) {
    return fmt::format("<Mission_Info><mission_id>{}</mission_id><type_id>{}</type_id><sub_type>{}</sub_type>"
                       "<sub_num>{}</sub_num><map_id>1</map_id><stage_id>2</stage_id></Mission_Info>",
                       id, type, subType, target);
}

} // namespace

SmallGame::SmallGame() {
    writeTable("md.dat", R"(
        <map_info><map_index>1</map_index><stage_infos>
          <stage><index>0</index></stage><stage><index>1</index></stage><stage><index>2</index></stage>
        </stage_infos></map_info>
        <map_info><map_index>2</map_index><stage_infos><stage><index>0</index></stage></stage_infos></map_info>)");
    writeTable("motors.dat", R"(
        <motor_info><motor_id>1</motor_id><bv_maxspeed>100</bv_maxspeed><bv_grip>12</bv_grip>
          <upgrade_infos><type><type_index>1</type_index><upgrade_datas>
            <upgrade><upindex>1</upindex><add_speed>10</add_speed><need_time>1</need_time></upgrade>
            <upgrade><upindex>2</upindex><add_speed>20</add_speed><need_time>2</need_time></upgrade>
            <upgrade><upindex>3</upindex><add_speed>40</add_speed><need_time>3</need_time></upgrade>
          </upgrade_datas></type></upgrade_infos>
        </motor_info>
        <motor_info><motor_id>2</motor_id></motor_info>)");
    // The first rider has no id, which reads as 0.
    writeTable("riders.dat", "<rider_info/><rider_info><rider_id>1</rider_id></rider_info>");
    writeTable("motorsParts.dat",
               item(0, 0, 1) + item(1, 0, 1) + item(3, 0, 1) + item(10, 0, 10) + item(11, 0, 10) + item(20, 1, 5));
    writeTable("DailyMissionInfo.dat", dailyMission(2, 3, 25) + dailyMission(10, 5, 10));
    // The order matters: the first four rows hold only types 1 and 2, and a test cuts the table to
    // those four to be left with two types.
    writeTable("MissionInfo.dat", challengeRow(kWinsWithStars, 1, 1, 2) + challengeRow(kStarsInOneRace, 1, 2, 3) +
                                      challengeRow(kFrontFlips, 2, 1, 3) + challengeRow(kBackFlips, 2, 2, 3) +
                                      challengeRow(kAllLives, 3, 1, 1) + challengeRow(kBuyParts, 6, 2, 2));
    writeTable("DailySignInfo.dat", "<sign_info><sign_id>1</sign_id></sign_info>");
    writeTable("tournament.dat", "<tournament_info><tournament_type>1</tournament_type></tournament_info>");
    config_.assetFolder = assets_.path();
    restartGame();
}

void SmallGame::writeTable(std::string_view file, std::string_view rows) {
    assets_.write(file, fmt::format("<root>{}</root>", rows));
}

// The file holds this one pair only. Key and text go in as they are, so they must not contain
// markup characters.
void SmallGame::writeStrings(std::string_view file, std::string_view key, std::string_view text) {
    assets_.write(file, fmt::format("<plist><dict><key>{}</key><string>{}</string></dict></plist>", key, text));
}

void SmallGame::restartGame() {
    restartEngine();
    EXPECT_EQ(launch(), std::nullopt);
}

// The flag must be set before the engine goes down, as that is when the game would save. No game
// runs afterwards until launch() is called.
void SmallGame::killGame() {
    app().setIsSystemDown(true);
    restartEngine();
}

std::optional<std::string> SmallGame::launch() {
    return engine_->launch(std::make_unique<GameApp>());
}

// Clearing the list ends the missions in it, so a reference from an earlier call must not be used
// again. The active mission is a pointer into the list, so it is set only once the new entry is in
// place.
KvCurMissionInfo& SmallGame::accept(Challenge challenge) {
    tables().currentChallenges.clear();
    KvCurMissionInfo& mission = tables().currentChallenges.emplace_back(challenge);
    mission.setCurState(ChallengeState::Accepted);
    states().setActiveMission(&mission);
    return mission;
}

} // namespace support
