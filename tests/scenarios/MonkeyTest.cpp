// A minute of random play, by a new player and by one far into the career: nothing crashes, nothing the game asks
// for is missing, and no scene keeps the player for good.
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "support/Scenario.h"
#include "support/Seed.h"

namespace cliffhop {
namespace {

class Monkey : public support::Scenario, public testing::WithParamInterface<unsigned> {
protected:
    Options options() const { return {.date = "2026-03-02T10:00:00", .seed = support::testSeed(GetParam())}; }
};

/// Half the career won, money to spend, every second motorbike and rider bought, and a few levels up.
void advance() {
    for (const int mapId : {1, 2}) {
        std::vector<KvStageDate>& stages = app().getTagMapByID(mapId)->stages;
        for (std::size_t index = 0; index < stages.size() / mapId; ++index) {
            stages[index].setStageState(1);
            stages[index].setStageLevel(static_cast<short>(index % 3 + 1));
        }
    }
    for (std::size_t index = 0; index < tables().motors.size(); index += 2)
        tables().motors[index].setIsUnlocked(1);
    for (std::size_t index = 0; index < tables().riders.size(); index += 2)
        tables().riders[index].setIsUnlocked(1);
    states().setMoney(250'000);
    states().setDiamond(400);
    states().setCurLevel(12);
}

TEST_P(Monkey, PlaysANewSave) {
    start(options());
    play("monkey 60");
}

TEST_P(Monkey, PlaysAnAdvancedSave) {
    startAtMenu(options(), advance);
    play("monkey 60");
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(3u, 8u));

} // namespace
} // namespace cliffhop
