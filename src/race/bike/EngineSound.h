// The sound of one bike: a drone of two clips played in turn, and channels for short sounds that must not pile up.
#pragma once

#include <array>
#include <string_view>

namespace cliffhop {

class EngineSound {
public:
    enum class Channel { General = 0, Throttle = 1, Brake = 2 };

    void setEngineSlowState() { setEngineSound("se_eg_stop", "se_eg_stop1", 4.8f); }
    void setEngineFastState() { setEngineSound("se_eg_move", "se_eg_move1", 3.2f); }
    /// Cuts the drone's clip short.
    void stopDrone();

    /// Unless the channel is still cooling down from its last sound.
    void playMotorSound(std::string_view name, float cooldown, Channel channel);
    void stopMotorSoundByCH(Channel channel);

    /// For good.
    void shutDownEngine();

    void coolDown(float dt);
    void keepDroning(float dt);

private:
    struct ChannelState {
        float cooldown = 0;
        unsigned effect = 0;
    };

    void setEngineSound(std::string_view first, std::string_view second, float interval);
    void playDrone();

    std::array<ChannelState, 5> channels_;
    std::string_view playing_;
    std::string_view next_;
    float interval_ = 0;
    float elapsed_ = 0;
    unsigned droneEffect_ = 0;
    bool off_ = false;
};

} // namespace cliffhop
