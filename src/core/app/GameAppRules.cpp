// Gas, experience, chance, names and the new player.
#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "engine/host/Host.h"
#include "kit/base/Deployment.h"
#include "network/NamesAndCodes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cliffhop {
namespace {

// Holds the rules for gas, experience and random draws, and brings the tables and the player to a
// playable start. The random draws build on getRandomInt, and getPseRandomProp also keeps a weight
// per id in chances_. initGameDefaultDatas resets tables and player together, while checkGameDatas
// touches just the first rider and the first motorbike.
constexpr int kNewPlayerGas = GameStates::kShippedTankSize;
constexpr int kNewPlayerNitro = 3;

void lockAllButTheFirstStage(GameTables& tables) {
    for (KvMapData& map : tables.maps) {
        const bool firstMap = map.getMapID() == 1;
        map.setMapState(firstMap ? 0 : -1);
        // The first map is known by its id, the first stage by its place in the list. The
        // comparison is by address, which is why the loop takes references.
        for (KvStageDate& stage : map.stages)
            stage.setStageState(firstMap && &stage == &map.stages.front() ? 0 : -1);
    }
}

void lockAllButTheFirstRoles(GameTables& tables) {
    for (KvRiderModel& rider : tables.riders)
        rider.setIsUnlocked(&rider == &tables.riders.front() ? 0 : -1);
    for (KvMotorModel& motor : tables.motors)
        motor.setIsUnlocked(&motor == &tables.motors.front() ? 1 : -1);
}

} // namespace

void GameApp::setGas(int gas) {
    states_->setCurGas(std::min(gas, states_->getMaxGas()));
}

void GameApp::exchangeGas() {
    const int missing = states_->getMaxGas() - states_->getCurGas();
    // One jewel buys one unit: with 5 missing and 3 jewels, 3 are bought. A tank filled past its
    // size gives a negative number and buys nothing.
    if (const int bought = std::min(missing, states_->getDiamond()); bought > 0) {
        states_->deleteDiamond(bought, Spending::Other);
        setGas(states_->getCurGas() + bought);
    }
    states_->FlushGameData();
}

int GameApp::getLevelExp(int level) {
    // Level 1 needs 150 and level 20 about 1570; the other formula takes over at 21 with about
    // 1689.
    const double needed =
        level > 20 ? 16 * std::pow(level, 1.5) + 150 : 150 * std::pow(1.1315789222717285, level - 1.0);
    return truncateToInt(static_cast<float>(needed));
}

void GameApp::addExp(int amount) {
    const int level = states_->getCurLevel();
    if (level >= config_->getMaxLevel())
        return;
    int total = saturatingAdd(states_->getCurExp(), amount);
    // A call gives at most one level, and what is left over is dropped: at level 1, 140 plus 30
    // passes 150 and gives level 2 with 0.
    if (total >= getLevelExp(level)) {
        states_->setCurLevel(level + 1);
        states_->setCurGas(states_->getMaxGas());
        trackEventWithParams("levelup", 0, "level=" + std::to_string(level + 1));
        total = 0;
    }
    states_->setCurExp(total);
}

int GameApp::getRandomInt(int a, int b) {
    const float fraction = static_cast<float>(lrand48()) * 0x1p-31f;
    // Both ends can come up: 1 to 6 has a span of 6, and a fraction of 0.5 gives 4. The span is
    // counted in 64 bits, since b - a + 1 can overflow an int.
    const int drawn = truncateToInt(fraction * static_cast<float>(std::int64_t{b} - a + 1) + static_cast<float>(a));
    // In single precision the topmost draws round up to a fraction of 1.
    return std::min(drawn, std::max(a, b));
}

bool GameApp::getRandomBool(float percent) {
    return static_cast<float>(getRandomInt(0, 10001)) / 100 < percent;
}

bool GameApp::getPseRandomProp(float percent, int id) {
    constexpr float kWeightAfterHit = 120;
    float& weight = chances_[id].weight;
    // Each miss lowers the weight by percent and so narrows the next draw. At 10 percent and a
    // weight of 120, draws below 1000 out of 0 to 12001 hit, about 8 in 100; after a miss the
    // range ends at 11001. A hit sets the weight back to 120.
    const int drawn = getRandomInt(0, truncateToInt(weight * 100 + 1.0));
    const bool hit = percent > static_cast<float>(drawn) / 100;
    weight = hit ? kWeightAfterHit : std::max(weight - percent, 0.0f);
    return hit;
}

std::string GameApp::checkPlayerName(std::string_view name) {
    return keptPlayerName(name);
}

void GameApp::initGameDefaultDatas() {
    lockAllButTheFirstStage(*tables_);
    lockAllButTheFirstRoles(*tables_);

    GameStates& player = *states_;
    player.setCurLevel(1);
    player.setCurExp(0);
    player.setMaxGas(kNewPlayerGas);
    player.setCurGas(kNewPlayerGas);
    player.setMoney(0);
    player.setDiamond(0);
    player.setNOBoost(kNewPlayerNitro);
    player.setCurChalegeCount(config_->challengeMax);
    player.setIsShowTeach(true);
    player.setTeachIndex(0);
    player.setWeekCardDays(0);
    player.setMonthCardDays(0);
    player.setLastWeekCardTime(0);
    player.setLastMonthCardTime(0);
    player.setCur7Days(0);
    player.setLast7DaysTime(0);
    // The bonus time starts at the present moment, unlike the card times above, where 0 stands for
    // never paid.
    player.setLastBonusTime(wallClockSeconds());
    player.setDefaultAdID(deployment().adAppId);
    player.setDefaultAdUnitID(deployment().adUnitId);
    player.FlushGameData();
}

void GameApp::checkGameDatas() {
    const auto unlockFirst = [](auto& records) {
        // An empty table is left alone, and a first record that is not locked keeps its value.
        if (!records.empty() && records.front().isLocked())
            records.front().setIsUnlocked(1);
    };
    unlockFirst(tables_->riders);
    unlockFirst(tables_->motors);
}

} // namespace cliffhop
