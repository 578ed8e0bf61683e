// A scenario that rides career stages and goes through their results.
#pragma once

#include "core/app/Config.h"
#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/scenes/KvLoadingScene.h"
#include "core/tables/GameTables.h"
#include "support/Scenario.h"

namespace support {

class CareerScenario : public Scenario {
protected:
    /// Of the first map, counted from 0.
    static cliffhop::KvStageDate& stage(int index) { return *cliffhop::app().getTagMapByID(1)->getTagStage(index); }

    /// Into the race, as the stage selector would but without taking gas.
    void enterStage(int index, Caller caller = Caller::current()) {
        using namespace cliffhop;
        app().setGameMode(GameMode::Career);
        app().setCurMapID(1);
        app().setCurStageID(index);
        KvLoadingScene::switchScene(Destination::Race);
        play("until load_tip_box \n until play_gametimer", caller);
    }

    void spinWheel(Caller caller = Caller::current()) {
        play("until lw_btn_start \n tap lw_btn_start \n until lw_btntxt_close \n wait 0.5", caller);
    }

    /// From the start of a race to the closing of the wheel.
    void winRace(Caller caller = Caller::current()) {
        play("ride", caller);
        spinWheel(caller);
        play("tap lw_btntxt_close", caller);
    }

    /// From the start of a race to the buttons of its results.
    void loseRace(Caller caller = Caller::current()) {
        play("ride crash \n until over_btn_replay \n wait 0.3", caller);
    }
};

} // namespace support
