// How the lucky wheel tells its owner that the player is done with it.
#pragma once

namespace cliffhop {

class KvLuckyWheelDelegate {
public:
    virtual ~KvLuckyWheelDelegate() = default;
    virtual void luckyWheelSceneDismissed() {}
};

} // namespace cliffhop
