// The way from one big scene to the next. It empties the caches, prepares the next scene in timed steps while a
// rider crosses the screen, and then gives way to it.
#pragma once

#include "engine/scene/Layer.h"
#include "kit/base/Namespace.h"

namespace cliffhop {

enum class Destination { Race = 0, MainMenu = 1, Garage = 2, Tournament = 3 };

class KvLoadingScene : public Layer {
public:
    explicit KvLoadingScene(Destination method);
    static Ref<KvLoadingScene> create(Destination method) { return make<KvLoadingScene>(method); }
    static Ref<Scene> createScene(Destination method = Destination::Race) { return sceneWith(create(method)); }

    static void switchScene(Destination method);

    Destination getMethod() const { return method_; }
    void setMethod(Destination method) { method_ = method; }

private:
    void buildTiles();
    void buildCaption();
    void buildRider();
    void buildTip();

    void loadRaceSheets();
    void loadRaceMusic();
    void prepareScene();

    void moveRider();
    void giveWay();

    Destination method_;
    Sprite* rider_ = nullptr;
    Ref<Scene> next_;
    bool ready_ = false;
};

} // namespace cliffhop
