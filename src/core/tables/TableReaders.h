// Reads the data tables, XML files among the assets, into tables(). Each reader appends to its list; a table that is
// missing or damaged adds nothing.
#pragma once

namespace cliffhop {

/// Everything below, in this order.
void loadTables();

void getMapDatas();
void getMotorModelDatas();
void getRiderModelDatas();
void getMotorPartsDatas();
void getDailyMissionDatas();
void getMissionDatas();
void getDailySignDatas();
void getGiftBagDatas();
void getTournamentDatas();
void getTeachGuideDatas();
void getBossTalkingDatas();

// These two lists are built in code.
void initDailyMissionAward();
void initMissionAward();

} // namespace cliffhop
