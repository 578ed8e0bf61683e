/*
 * Alternates two drone clips on a timer and keeps short sounds from piling up through one cooldown
 * per channel. setEngineSound() starts a pair of clips, keepDroning() swaps them each time the
 * interval runs out, and coolDown() counts the channels down. After shutDownEngine() no call
 * starts another sound.
 */
#include "race/bike/EngineSound.h"

#include "core/app/Sound.h"

#include <utility>

namespace cliffhop {
namespace {

void stopEffect(unsigned& effect) {
    // Zero stands for no effect.
    if (effect != 0)
        sound().stopTagGameSound(std::exchange(effect, 0));
}

} // namespace

void EngineSound::setEngineSound(std::string_view first, std::string_view second, float interval) {
    if (off_)
        return;
    playing_ = first;
    next_ = second;
    interval_ = interval;
    playDrone();
}

void EngineSound::playDrone() {
    elapsed_ = 0;
    droneEffect_ = sound().playGameSoundLoop(playing_, false);
}

void EngineSound::stopDrone() {
    stopEffect(droneEffect_);
}

void EngineSound::keepDroning(float dt) {
    if (off_ || playing_.empty())
        return;
    elapsed_ += dt;
    if (elapsed_ >= interval_) {
        std::swap(playing_, next_);
        playDrone();
    }
}

void EngineSound::playMotorSound(std::string_view name, float cooldown, Channel channel) {
    ChannelState& state = channels_[static_cast<std::size_t>(channel)];
    if (!off_ && state.cooldown <= 0)
        state = {cooldown, sound().playGameSoundLoop(name, false)};
}

void EngineSound::stopMotorSoundByCH(Channel channel) {
    ChannelState& state = channels_[static_cast<std::size_t>(channel)];
    stopEffect(state.effect);
    // Opens the channel at once instead of waiting for coolDown(), so the next sound on it is not
    // held back.
    state.cooldown = 0;
}

void EngineSound::coolDown(float dt) {
    for (ChannelState& state : channels_) {
        if (state.cooldown > 0)
            state.cooldown -= dt;
    }
}

void EngineSound::shutDownEngine() {
    off_ = true;
    stopDrone();
}

} // namespace cliffhop
