// Music and sound effects, by file name. Without a sound device everything works and nothing is heard.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Mixer;

class Audio {
public:
    /// Never 0, which stands for no effect.
    using EffectId = unsigned;

    Audio();
    ~Audio();

    /// Until a host has called this, and when it fails, there is silence.
    bool openDevice();

    void preloadMusic(std::string_view file);
    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Volumes run from 0 to 1.
    void setMusicVolume(float volume);

    void preloadEffect(std::string_view file);
    EffectId playEffect(std::string_view file, bool loop = false);
    /// Harmless when that effect has ended.
    void stopEffect(EffectId id);
    void stopAllEffects();
    void setEffectsVolume(float volume);

    /// What was asked for, whether or not it could be heard.
    struct Event {
        enum class Kind { PlayMusic, StopMusic, PauseMusic, ResumeMusic, PlayEffect, StopEffect, StopAllEffects };

        Kind kind;
        std::string file; ///< When something is played.
        bool loop = false;
        EffectId effect = 0;
    };
    void observe(std::function<void(const Event&)> observer) { observer_ = std::move(observer); }

private:
    void announce(const Event& event) const;

    std::unique_ptr<Mixer> mixer_; // Null without a device.
    std::function<void(const Event&)> observer_;
    EffectId lastEffect_ = 0;
};

Audio& audio();

} // namespace engine
