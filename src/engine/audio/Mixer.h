// The open sound device behind Audio, with the sounds loaded so far, by full path.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// Loading and playing say whether the file could be decoded.
class Mixer {
public:
    /// Null when there is no device.
    static std::unique_ptr<Mixer> open();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    [[nodiscard]] bool loadMusic(const std::string& path);
    [[nodiscard]] bool playMusic(const std::string& path, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);

    [[nodiscard]] bool loadEffect(const std::string& path);
    [[nodiscard]] bool playEffect(const std::string& path, bool loop, unsigned id);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void setEffectsVolume(float volume);

private:
    static constexpr int kChannels = 32;

    Mixer() = default;

    // A file that could not be decoded keeps a null entry, and is not tried again.
    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::array<unsigned, kChannels> lastPlayed_{}; // The effect that each channel was last given.
};

} // namespace engine
