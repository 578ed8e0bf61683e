// Music and sound effects, by file name. Without a sound device everything works and nothing is heard.
#pragma once

#include <string_view>

namespace engine {

class Audio {
public:
    /// Never 0, which stands for no effect.
    using EffectId = unsigned;

    void preloadMusic(std::string_view file);
    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);

    void preloadEffect(std::string_view file);
    EffectId playEffect(std::string_view file, bool loop = false);
    /// Harmless when that effect has ended.
    void stopEffect(EffectId id);
    void stopAllEffects();
    void setEffectsVolume(float volume);
};

Audio& audio();

} // namespace engine
