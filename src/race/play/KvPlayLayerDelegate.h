// What the play layer tells the race scene about the course of a race. Times are seconds.
#pragma once

#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"
#include "race/bike/Stunts.h"

namespace cliffhop {

class KvPlayLayerDelegate {
public:
    /// A second after the layer was built.
    virtual void onGameReady() {}
    /// The track is loaded and asks for this far background.
    virtual void onResetBg(int /*bgType*/) {}
    /// The bike stands at the start.
    virtual void onStartCount() {}
    virtual void gamePauseBegin() {}
    /// The camera's lower-left corner, in track pixels.
    virtual void updateCamerView(Vec2 /*camera*/) {}

    virtual void onGameWin(float /*time*/) {}
    virtual void onGameLose() {}
    /// `opponent` is kNoFinishTime when there was no ghost.
    virtual void onMultiGameOver(float /*own*/, float /*opponent*/) {}
    virtual void onTmtGameOver(int /*result*/, float /*time*/) {}
    /// The play layer itself reports a crash only through onGameLose().
    virtual void onPlayerCarCrushed() {}
    /// Every ghost has come to the end of its record.
    virtual void onPlayGameRecOver() {}

    virtual void onPlayerStartNOBoost(NitroSource /*source*/) {}
    virtual void onPlayerStopNOBoost() {}
    /// A flip was completed in the air; `count` is of that kind and in this jump.
    virtual void onPlayerFlipping(bool /*front*/, int /*count*/) {}
    /// A jump with flips was landed; `count` is of that kind and in the whole race.
    virtual void onFlipOver(FlipType /*type*/, int /*count*/) {}

protected:
    virtual ~KvPlayLayerDelegate() = default;
};

} // namespace cliffhop
