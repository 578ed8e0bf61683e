/*
 * Finds a map's stages by position and derives its totals from them.
 */
#include "core/tables/MapRecords.h"

namespace cliffhop {

KvStageDate* KvMapData::getTagStage(int index) {
    return index >= 0 && index < std::ssize(stages) ? &stages[index] : nullptr;
}

void KvMapData::updateMapDatas() {
    // Starting from zero lets the recount run after each change of a stage without counting a
    // finish twice.
    finishedStages = 0;
    stars = 0;
    for (const KvStageDate& stage : stages) {
        if (stage.isFinished()) {
            ++finishedStages;
            stars += stage.getStageLevel();
        }
    }
}

} // namespace cliffhop
