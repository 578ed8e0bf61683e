/*
 * Wraps SDL_mixer: open() brings up the audio subsystem, the device and the channels, and the
 * destructor takes them down in reverse. Sounds are decoded on first use and kept by path until
 * then, so preloading and playing share the same cache. Each channel remembers the id it was last
 * given, which is how stopEffect() gets from an id to a channel.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) {
    // Clamped first, as SDL_mixer takes -1 as a query and not as a volume. With a maximum of 128,
    // 0.5 gives 64 and 1.7 gives 128.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

/// On a machine without a sound card ALSA would print a page of complaints. The caller of open() says it in one line.
void ignoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

/// Mix_LoadWAV() would leave a damaged file open.
Mix_Chunk* decodeEffect(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        return nullptr;
    // SDL_FALSE leaves closing to the next line, which runs whether or not decoding worked.
    Mix_Chunk* effect = Mix_LoadWAV_RW(file, SDL_FALSE);
    SDL_RWclose(file);
    return effect;
}

} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    // Installed before SDL starts, because probing for devices is what makes ALSA talk.
    snd_lib_error_set_handler(ignoreAlsaMessage);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        // Balances the successful SDL_InitSubSystem() above, so a failed open() leaves no audio
        // subsystem running.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // As many channels as lastPlayed_ has entries, which keeps the at() in playEffect() within
    // range.
    Mix_AllocateChannels(kChannels);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    // Playback ends before the sounds are freed, and they are freed before the device closes. Null
    // entries of failed files are fine, as both free functions ignore null.
    stopMusic();
    stopAllEffects();
    for (const auto& [path, music] : music_)
        Mix_FreeMusic(music);
    for (const auto& [path, effect] : effects_)
        Mix_FreeChunk(effect);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::loadMusic(const std::string& path) {
    // Only a new path is decoded; a known one answers from its entry, be it a sound or null.
    const auto [entry, isNew] = music_.try_emplace(path);
    if (isNew)
        entry->second = Mix_LoadMUS(path.c_str());
    return entry->second != nullptr;
}

bool Mixer::playMusic(const std::string& path, bool loop) {
    // Mix_PlayMusic() counts plays, so 1 is once, while Mix_PlayChannel() below counts repeats, so
    // there 0 is once.
    return loadMusic(path) && Mix_PlayMusic(music_.at(path), loop ? kForever : 1) == 0;
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
}

void Mixer::setMusicPaused(bool paused) {
    if (paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

bool Mixer::loadEffect(const std::string& path) {
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew)
        entry->second = decodeEffect(path);
    return entry->second != nullptr;
}

bool Mixer::playEffect(const std::string& path, bool loop, unsigned id) {
    if (!loadEffect(path))
        return false;
    // With every channel busy, one more effect would not be missed.
    if (const int channel = Mix_PlayChannel(kAnyChannel, effects_.at(path), loop ? kForever : 0); channel >= 0)
        lastPlayed_.at(channel) = id;
    // True even when no channel was free: false means a bad file, which Audio would report as
    // missing.
    return true;
}

void Mixer::stopEffect(unsigned id) {
    // An id whose channel has since been given another effect is no longer found, so the newer
    // effect plays on.
    if (const auto found = std::ranges::find(lastPlayed_, id); found != lastPlayed_.end())
        Mix_HaltChannel(static_cast<int>(found - lastPlayed_.begin()));
}

void Mixer::stopAllEffects() {
    Mix_HaltChannel(kEveryChannel);
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(kEveryChannel, mixerVolume(volume));
}

} // namespace engine
