// The fixture for the kit: an engine with a running scene, whose services all live at one loopback server.
#pragma once

#include "engine/scene/Director.h"
#include "kit/base/Deployment.h"
#include "kit/base/KvBaseManagement.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace cliffhop {

class KitTest : public support::EngineTest {
protected:
    KitTest() { startKit(); }

    /// The next run of the app, on the same folder.
    void restartKit() {
        restartEngine();
        startKit();
    }

    Scene& scene() const { return *director().runningScene(); }

    support::LoopbackServer server_;

private:
    void startKit() {
        director().setDesignSize({960, 640});
        deployment().setEveryUrl(server_.url());
        KvBaseManagement::getInstance().initialize();
        showScene();
    }
};

} // namespace cliffhop
