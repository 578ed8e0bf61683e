// A scenario on a bare scene, for the widgets and panels that many screens share.
#pragma once

#include "core/app/GameApp.h"
#include "core/app/StringTable.h"
#include "core/save/GameStates.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "support/Scenario.h"

namespace support {

class StageScenario : public Scenario {
protected:
    /// Replaces the running scene with an empty one that has the main menu's shared sheets.
    engine::Scene& newStage() {
        engine::frames().addSheet("UICommon.plist");
        engine::frames().addSheet("UIRoleInfoImgs.plist");
        engine::frames().addSheet(cliffhop::languageSheet("UILanguageHome"));
        engine::director().replaceScene(engine::make<engine::Scene>());
        play("wait 0.1");
        return stage();
    }

    static engine::Scene& stage() { return *engine::director().runningScene(); }
};

} // namespace support
