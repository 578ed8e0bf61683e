/*
 * Runs the table readers one after another; a second call would append the file's rows again,
 * since nothing here empties the lists first.
 */
#include "core/tables/TableReaders.h"

namespace cliffhop {

void loadTables() {
    getMapDatas();
    getMotorModelDatas();
    getRiderModelDatas();
    getMotorPartsDatas();
    getDailyMissionDatas();
    getMissionDatas();
    getDailySignDatas();
    getGiftBagDatas();
    getTournamentDatas();
    getTeachGuideDatas();
    getBossTalkingDatas();
    initDailyMissionAward();
    initMissionAward();
}

} // namespace cliffhop
