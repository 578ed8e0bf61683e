/*
 * Drives the audio engine for one looped tune at a time and for any number of effects. The
 * player's switches are read at the moment a sound starts, so a later change of a switch does not
 * by itself stop what is already playing. `playing_` follows the music alone, through start, stop,
 * pause and resume; effects leave no state here except the id handed to the caller.
 */
#include "core/app/Sound.h"

#include "core/app/GameApp.h"
#include "core/base/Format.h"
#include "engine/audio/Audio.h"

namespace cliffhop {
namespace {

std::string fileOf(std::string_view name) {
    return formatText("%s.mp3", name);
}

std::string_view trackOf(Music music) {
    switch (music) {
    case Music::Race: return "bg_play_01";
    case Music::Tournament: return "bg_tmtgame";
    default: return "bg_menu_01";
    }
}

} // namespace

Sound::Sound() {
    audio().setMusicVolume(1);
    audio().setEffectsVolume(1);
}

Sound::~Sound() {
    stopSoundBackground();
    stopSoundEffect();
}

void Sound::playSoundBackground(Music music) {
    if (playing_)
        stopSoundBackground();
    // Set before the switch is checked, so that currentMusic() knows the tune even when nothing
    // starts.
    music_ = music;
    if (app().getIsMusicOn()) {
        audio().playMusic(fileOf(trackOf(music)), true);
        playing_ = true;
    }
}

void Sound::stopSoundBackground() {
    audio().stopMusic();
    playing_ = false;
}

void Sound::pauseSoundBackground() {
    audio().pauseMusic();
    playing_ = false;
}

void Sound::resumeSoundBackground() {
    audio().resumeMusic();
    playing_ = true;
}

void Sound::playGameSound(std::string_view name) {
    playEffectSound(fileOf(name));
}

void Sound::playEffectSound(std::string_view file) {
    if (app().getIsSoundOn())
        audio().playEffect(file);
}

unsigned Sound::playGameSoundLoop(std::string_view name, bool loop) {
    return app().getIsSoundOn() ? audio().playEffect(fileOf(name), loop) : 0;
}

void Sound::stopTagGameSound(unsigned id) {
    // 0 is what playGameSoundLoop() returns with the sound off, so callers may pass its result on
    // unchecked.
    if (id != 0)
        audio().stopEffect(id);
}

void Sound::stopSoundEffect() {
    audio().stopAllEffects();
}

void Sound::preloadBgMusic(std::string_view name) {
    audio().preloadMusic(fileOf(name));
}

void Sound::preloadSoundEffect(std::string_view name) {
    audio().preloadEffect(fileOf(name));
}

void playButtonSound() {
    sound().playGameSound("se_button");
}

} // namespace cliffhop
