// The full-screen fanfare for a rider or a motorbike that has just been unlocked. Made anew each time; its Done
// button removes it.
#pragma once

#include "engine/scene/Layer.h"
#include "kit/base/Namespace.h"

namespace cliffhop {

enum class Unlocked { Rider = 1, Motorbike = 2 };

class KvUnLockedCelebration : public Layer {
public:
    KvUnLockedCelebration();
    static Ref<KvUnLockedCelebration> create() { return make<KvUnLockedCelebration>(); }
    static Ref<Scene> scene() { return sceneWith(create()); }

    /// With an id that the tables do not know, it only removes itself.
    void showUnlockedCelebration(Unlocked kind, int id);

private:
    void OnFinished(Unlocked kind);
    void addGlows(Vec2 place);

    Sprite* background_;
    Sprite* item_ = nullptr;
};

} // namespace cliffhop
