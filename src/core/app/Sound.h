// Music and effects, as far as the player's switches allow. Names are without ".mp3". GameApp owns the one Sound.
#pragma once

#include "core/base/Codes.h"

#include <string_view>

namespace cliffhop {

class Sound {
public:
    Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound();

    /// Starts the tune from its beginning, looped. With the music switched off nothing plays.
    void playSoundBackground(Music music);
    void stopSoundBackground();
    void pauseSoundBackground();
    void resumeSoundBackground();
    bool isPlaySound() const { return playing_; }
    /// The tune that was last asked for, whether or not it played.
    Music currentMusic() const { return music_; }

    void playGameSound(std::string_view name);
    /// By its full file name.
    void playEffectSound(std::string_view file);
    /// The id for stopTagGameSound(); 0 with the sound switched off.
    unsigned playGameSoundLoop(std::string_view name, bool loop);
    void stopTagGameSound(unsigned id);
    void stopSoundEffect();

    void preloadBgMusic(std::string_view name);
    void preloadSoundEffect(std::string_view name);

private:
    bool playing_ = false;
    Music music_ = Music::Menu;
};

Sound& sound();

/// The click of a button.
void playButtonSound();

} // namespace cliffhop
