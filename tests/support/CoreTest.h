// The fixture for code that needs the game's tables, progress, sound and texts, but none of its screens.
#pragma once

#include "core/app/GameApp.h"
#include "core/save/GameStates.h"
#include "core/tables/GameTables.h"
#include "engine/scene/Director.h"
#include "support/EngineTest.h"

namespace support {

/// A GameApp that has started for a new player and runs an empty scene.
class CoreTest : public EngineTest {
protected:
    CoreTest() { startGame(); }

    /// Ends the game, which saves, and starts it again on the same folder.
    void restartGame() {
        restartEngine();
        startGame();
    }

    /// Starts the game on an engine that has none yet.
    void startGame(cliffhop::Screens screens = {}) {
        if (const auto failure = engine_->launch(std::make_unique<cliffhop::GameApp>(std::move(screens))))
            ADD_FAILURE() << *failure;
        showScene();
    }

    engine::Scene& scene() const { return *engine::director().runningScene(); }
};

} // namespace support
