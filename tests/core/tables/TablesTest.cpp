/*
 * Checks how the game's data tables are read and whether the shipped ones agree with each other.
 * Tests on the Tables fixture write a small table, restart the game so that it is read, and look
 * at the resulting rows or at the lookups of app(). Tests on ShippedTables write nothing and
 * follow references between tables, such as from a reward to the part it names.
 */
#include "core/SmallGame.h"
#include "core/base/ListText.h"

#include <set>

namespace cliffhop {
namespace {

using testing::ElementsAre;
using Tables = support::SmallGame;
using ShippedTables = support::CoreTest;

TEST_F(Tables, RowsKeepTheirOrderAndTheirDefaults) {
    // The map element is skipped because rows are map_info elements, which leaves two rows. Within
    // a row the last map_index wins, so 7 gives way to 1. Both stage_infos lists feed one list of
    // stages, and the note between them adds none.
    writeTable("md.dat", R"(
        <map><map_index>9</map_index></map>
        <map_info>
          <stage_infos><stage><rank_time>12.75</rank_time><exp>lots</exp><money>65537</money></stage><note/></stage_infos>
          <map_index>7</map_index><map_index>1</map_index><map_name/>
          <stage_infos><stage><index>1</index><xc_name>A &amp; B</xc_name></stage></stage_infos>
        </map_info>
        <map_info/>)");
    restartGame();

    ASSERT_EQ(tables().maps.size(), 2u);
    KvMapData& map = tables().maps.front();
    EXPECT_EQ(map.getMapID(), 1);
    ASSERT_EQ(map.stages.size(), 2u);
    const KvStageDate& first = map.stages[0];
    EXPECT_EQ(first.getRankTime(), 12.75f);
    // Text that is not a number reads as 0.
    EXPECT_EQ(first.getExp(), 0);
    // Money keeps its low 16 bits: 65537 - 65536 = 1.
    EXPECT_EQ(first.getMoney(), 1);
    // The row gives no skip cost, so this is the default.
    EXPECT_EQ(first.getSkipCost(), 10);
    EXPECT_EQ(app().getNextStage(&first)->getChallengerName(), "A & B");
    // The search ends with the map's last stage and does not go on to the next map row.
    EXPECT_EQ(app().getNextStage(&map.stages[1]), nullptr);
    EXPECT_EQ(map.getTagStage(-1), nullptr);
}

TEST_F(Tables, ABodyShapeHasFourCorners) {
    // A fifth corner is ignored, and a triangle repeats its last corner to make four. A corner
    // without both coordinates ends the reading: in "1,1|9|5,4" the 5,4 is not used, and the other
    // three corners keep their defaults.
    const std::pair<std::string, std::array<Vec2, 4>> cases[] = {
        {"1,1|9,0|9,4|0,4|5,5", {{{1, 1}, {9, 0}, {9, 4}, {0, 4}}}},
        {"1,1|9,0|5,4", {{{1, 1}, {9, 0}, {5, 4}, {5, 4}}}},
        {"1,1|9|5,4", {{{1, 1}}}},
        {"", {}},
    };
    for (const auto& [text, corners] : cases) {
        writeTable("motors.dat", "<motor_info><body_shape>" + text + "</body_shape></motor_info>");
        // Tables are read when the game starts, so each case needs a new start.
        restartGame();
        EXPECT_EQ(tables().motors.front().bodyShape, corners) << text;
    }
}

TEST_F(Tables, NestedListsAreRead) {
    writeTable("giftbag.dat", "<gift_info><gift_code>4</gift_code><gift_price>90</gift_price>"
                              "<gift_award>1,50|x|12,3|777</gift_award></gift_info>");
    writeTable("teachguide.dat", "<teach_info><teach_index>2</teach_index><teach_event><event_info>"
                                 "<event_pos>100,200|300,400|5</event_pos></event_info></teach_event></teach_info>");
    writeTable("bosstalking.dat", R"(
        <talking_info><talking_mapid>1</talking_mapid><talking_stageid>4</talking_stageid><talking_event>
          <event_info><event_desc>before</event_desc></event_info>
          <event_info><event_type>1</event_type><event_desc>after</event_desc></event_info>
        </talking_event></talking_info>)");
    restartGame();

    EXPECT_EQ(app().getGiftByCode(4)->price, 90);
    // The entry x is dropped without ending the list, and a lone number serves as both code and
    // amount, so 777 becomes 777 of item 777.
    EXPECT_THAT(app().getGiftByCode(4)->items, ElementsAre(ItemAmount{1, 50}, ItemAmount{12, 3}, ItemAmount{777, 777}));
    // Of the listed points the second gives the position; the incomplete third one does no harm.
    EXPECT_EQ(app().getTeachGuideInfo(2)->steps.at(0).position, (Vec2{300, 400}));
    // The first event has no type and must not be taken for type 1.
    EXPECT_EQ(app().getTalkingInfoByType(app().getBossTakingInfoById(1, 4), 1)->description, "after");
    // The ids are map, then stage. Swapped, they match no row, and the outer lookup still answers
    // null, so callers can chain the two.
    EXPECT_EQ(app().getTalkingInfoByType(app().getBossTakingInfoById(4, 1), 1), nullptr);
}

TEST_F(Tables, ADamagedTableIsEmptyAndTheGameGoesOn) {
    // The text breaks off after a complete mission id. Not even that half-read row may appear in
    // the table, nor in the challenges chosen from it.
    assets_.write("MissionInfo.dat", "<root><Mission_Info><mission_id>1");
    restartGame();
    EXPECT_TRUE(tables().challenges.empty());
    EXPECT_TRUE(tables().currentChallenges.empty());
}

TEST_F(ShippedTables, StagesAreNumberedByPositionAndTheirWheelsAreWhole) {
    for (const KvMapData& map : tables().maps) {
        std::set<int> tiers;
        // The position starts again from 0 in each map, so a stage's id is its index within its
        // own map.
        for (int position = 0; const KvStageDate& stage : map.stages) {
            SCOPED_TRACE(stage.getMapFile());
            EXPECT_EQ(stage.getStageID(), position++);
            tiers.insert(stage.getStageDifficulty());
            // Maps from 10 upward are not checked for a wheel. They must offer the difficulties 0,
            // 1 and 2 instead, which the set collects sorted and without repeats.
            if (map.getMapID() >= 10)
                continue;
            const auto prizes = semicolonEntries(stage.getLuckyWheelProps());
            EXPECT_EQ(prizes.size(), 5u);
            float percent = 0;
            // In a prize, field 0 is the code of a part and field 2 its chance in percent. The
            // five chances must add up to 100.
            for (const Fields& prize : prizes) {
                EXPECT_NE(app().getMotoPartInfoDataByCode(prize.integer(0)), nullptr);
                percent += prize.number(2);
            }
            EXPECT_FLOAT_EQ(percent, 100);
        }
        if (map.getMapID() >= 10) {
            EXPECT_THAT(tiers, ElementsAre(0, 1, 2));
        }
    }
}

TEST_F(ShippedTables, EveryMatchAndEveryRewardExists) {
    // Reward strings from the tournaments, the daily sign-in and the mission awards are gathered
    // here, so that one loop can look up the items of them all.
    std::vector<std::string> rewards;
    ASSERT_EQ(tables().tournaments.size(), 6u);
    for (const KvTournamentInfo& tournament : tables().tournaments) {
        rewards.push_back(tournament.rewards);
        for (const KvMatchInfo& match : tournament.matches) {
            KvMapData* map = app().getTagMapByID(match.mapId);
            // The map is tested first because getTagStage is called through the pointer.
            EXPECT_TRUE(map && map->getTagStage(match.stageId)) << "tournament " << tournament.type;
        }
    }
    for (const KvDailySignInfo& day : tables().signInDays)
        rewards.push_back(day.award);
    for (const KvMissionAward& award : tables().integralAwards)
        rewards.push_back(award.award);

    for (const std::string& reward : rewards) {
        for (const ItemAmount& item : parseItemCommand(reward))
            EXPECT_NE(app().getMotoPartInfoDataByCode(item.code), nullptr) << reward;
    }
    EXPECT_EQ(tables().currentChallenges.size(), 3u);
}

TEST_F(ShippedTables, EveryMotorbikeHasFourPartsWithTheLevelsOfItsType) {
    // Indexed by motor type minus 1: type 1 has 3 levels, type 2 has 5 and type 3 has 6. The
    // asserts on the type's range come before the lookup, since at() throws outside it.
    constexpr std::array kLevelsByMotorType{3, 5, 6};
    for (int id = 1; const KvMotorModel& motor : tables().motors) {
        SCOPED_TRACE(motor.name);
        EXPECT_EQ(motor.id, id++) << "the garage shows motorbike i + 1 on page i";
        ASSERT_GE(motor.motorType, 1);
        ASSERT_LE(motor.motorType, 3);
        const int levels = kLevelsByMotorType.at(static_cast<std::size_t>(motor.motorType - 1));
        ASSERT_EQ(motor.upgradeTypes.size(), 4u);
        // Parts and levels both count from 1 in the order of their rows.
        for (int part = 1; const KvMotorUpgradeType& type : motor.upgradeTypes) {
            EXPECT_EQ(type.typeIndex, part++);
            ASSERT_EQ(std::ssize(type.levels), levels);
            for (int level = 1; const KvMotorUpgradeData& data : type.levels) {
                EXPECT_EQ(data.level, level++);
                // Consumables are a list split by bars, each entry a part code followed by an
                // amount, which must be above zero.
                for (const Fields& item : barEntries(data.consumables)) {
                    EXPECT_NE(app().getMotoPartInfoDataByCode(item.integer(0)), nullptr) << data.consumables;
                    EXPECT_GT(item.integer(1), 0) << data.consumables;
                }
            }
        }
        // The unlock type matters just where there is a price, so a motorbike without one may hold
        // any value there.
        if (motor.unlockPrice > 0) {
            EXPECT_TRUE(motor.unlockType == KvMotorModel::kUnlockWithCoins ||
                        motor.unlockType == KvMotorModel::kUnlockWithJewels);
        }
    }
    for (const KvRiderModel& rider : tables().riders) {
        if (rider.unlockPrice > 0) {
            EXPECT_TRUE(rider.unlockType == KvRiderModel::kUnlockWithCoins ||
                        rider.unlockType == KvRiderModel::kUnlockWithJewels)
                << rider.name;
        }
    }
}

} // namespace
} // namespace cliffhop
