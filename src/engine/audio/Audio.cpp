/*
 * Turns requests by file name into calls on the mixer, which may be absent. Play, stop, pause and
 * resume requests first go to the observer, then to the mixer if there is one; preloading and
 * volume changes are not announced. File names are looked up even without a mixer, so missing
 * sounds are reported on silent machines too.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

using Kind = Audio::Event::Kind;

/// Hands the file's path to `use` if there is a mixer, and reports a file that is not there or that `use` rejects.
template <class Use>
void withSound(Mixer* mixer, std::string_view file, Use use) {
    const auto path = files().find(file);
    if (!path || (mixer && !use(*path)))
        reportMissing("sound", file);
}

} // namespace

// Defined here because the header only declares Mixer, and unique_ptr needs the whole type to
// delete it.
Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    // Calling again after a failure tries anew; with a device already open it just returns true.
    if (!mixer_)
        mixer_ = Mixer::open();
    return mixer_ != nullptr;
}

void Audio::preloadMusic(std::string_view file) {
    // The lambda uses mixer_ unchecked because withSound() calls it only when there is a mixer.
    withSound(mixer_.get(), file, [&](const std::string& path) { return mixer_->loadMusic(path); });
}

void Audio::playMusic(std::string_view file, bool loop) {
    announce({Kind::PlayMusic, std::string(file), loop});
    // Stopped before the lookup, so a missing or damaged file leaves silence and not the previous
    // track.
    if (mixer_)
        mixer_->stopMusic();
    withSound(mixer_.get(), file, [&](const std::string& path) { return mixer_->playMusic(path, loop); });
}

void Audio::stopMusic() {
    announce({Kind::StopMusic});
    if (mixer_)
        mixer_->stopMusic();
}

void Audio::pauseMusic() {
    announce({Kind::PauseMusic});
    if (mixer_)
        mixer_->setMusicPaused(true);
}

void Audio::resumeMusic() {
    announce({Kind::ResumeMusic});
    if (mixer_)
        mixer_->setMusicPaused(false);
}

void Audio::setMusicVolume(float volume) {
    if (mixer_)
        mixer_->setMusicVolume(volume);
}

void Audio::preloadEffect(std::string_view file) {
    withSound(mixer_.get(), file, [&](const std::string& path) { return mixer_->loadEffect(path); });
}

Audio::EffectId Audio::playEffect(std::string_view file, bool loop) {
    // The id is drawn before the event goes out, so observer and caller get the same one. It is
    // returned even when nothing could be played.
    const EffectId id = ++lastEffect_;
    announce({Kind::PlayEffect, std::string(file), loop, id});
    withSound(mixer_.get(), file, [&](const std::string& path) { return mixer_->playEffect(path, loop, id); });
    return id;
}

void Audio::stopEffect(EffectId id) {
    // Named fields skip file and loop, which mean nothing for a stop.
    announce({.kind = Kind::StopEffect, .effect = id});
    if (mixer_)
        mixer_->stopEffect(id);
}

void Audio::stopAllEffects() {
    announce({Kind::StopAllEffects});
    if (mixer_)
        mixer_->stopAllEffects();
}

void Audio::setEffectsVolume(float volume) {
    if (mixer_)
        mixer_->setEffectsVolume(volume);
}

void Audio::announce(const Event& event) const {
    if (observer_)
        observer_(event);
}

Audio& audio() {
    return service<Audio>();
}

} // namespace engine
