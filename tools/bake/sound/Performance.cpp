/*
 * Renders a score to stereo sound with FluidSynth. The notes become one list of key events in
 * order of time, which a Band plays with one channel for each voice. The recording runs past the
 * last bar so that the notes can ring out; a piece without a ring-out of its own is a loop, and
 * its tail is mixed into its beginning. Channel numbers follow the order of the voices both in
 * keyEvents and in Band, and the two must agree.
 */
#include "bake/sound/Score.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace bake::sound {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr double kLoopRingOut = 3;
constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;

struct KeyEvent {
    std::size_t frame;
    int velocity; ///< 0 lets the key go, and so sorts before a new stroke at the same moment.
    int channel;
    int key;

    // Compares the fields in the order of their declaration, so moving one changes the order of
    // playing. The frame must stay first and the velocity second: if a key is struck again just as
    // it is let go, the release would otherwise silence the new stroke.
    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> keyEvents(const Score& score) {
    std::vector<KeyEvent> events;
    for (int channel = 0; const Voice& voice : score.voices) {
        for (const Note& note : voice.notes) {
            events.push_back({framesIn(score.secondsAt(note.start)), note.velocity, channel, note.key});
            // Drums get no release, so each stroke sounds to its natural end.
            if (!voice.drums)
                events.push_back({framesIn(score.secondsAt(note.start + note.length)), 0, channel, note.key});
        }
        ++channel;
    }
    std::ranges::sort(events);
    return events;
}

// Owns a synthesiser whose channels are set up for the voices, ready to play one list of events.
class Band {
public:
    explicit Band(const std::vector<Voice>& voices) {
        // The settings are filled in first, because the synthesiser is created from them. Dynamic
        // loading reads just the samples of the instruments that are selected, not the whole sound
        // font.
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        synth_.reset(new_fluid_synth(settings_.get()));

        const char* chosen = std::getenv("CLIFFHOP_SOUNDFONT");
        const std::string path = chosen ? chosen : kSoundFont;
        const int font = fluid_synth_sfload(synth_.get(), path.c_str(), 0);
        if (font == FLUID_FAILED)
            throw std::runtime_error("cannot load " + path + "; set CLIFFHOP_SOUNDFONT to a General MIDI sound font");
        for (int channel = 0; const Voice& voice : voices)
            seat(voice, channel++, font);
    }

    Audio play(const std::vector<KeyEvent>& events, std::size_t frames) {
        Audio audio{{Samples(frames), Samples(frames)}};
        std::size_t played = 0;
        // Renders from where the last call stopped up to the given frame, so each event falls
        // between two stretches of sound. The events must be sorted, because an earlier frame
        // would make the unsigned difference wrap around.
        const auto playUntil = [&](std::size_t frame) {
            fluid_synth_write_float(synth_.get(), static_cast<int>(frame - played), audio.channels[0].data() + played,
                                    0, 1, audio.channels[1].data() + played, 0, 1);
            played = frame;
        };
        for (const KeyEvent& event : events) {
            playUntil(event.frame);
            // In MIDI, a stroke with velocity 0 is a release, so both kinds of event take this one
            // call.
            fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity);
        }
        playUntil(frames);
        return audio;
    }

private:
    void seat(const Voice& voice, int channel, int font) {
        const int bank = voice.drums ? kDrumBank : 0;
        if (fluid_synth_program_select(synth_.get(), channel, font, bank, voice.program) == FLUID_FAILED)
            throw std::runtime_error("the sound font has no instrument for the voice " + voice.name);
        fluid_synth_cc(synth_.get(), channel, kVolumeControl, voice.volume);
        fluid_synth_cc(synth_.get(), channel, kPanControl, voice.pan);
        fluid_synth_cc(synth_.get(), channel, kReverbControl, voice.reverb);
    }

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them, as it uses them for as long
    // as it lives.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
};

Audio record(const Score& score, std::size_t frames) {
    // Synthesisers share their start-up and their cache of samples, so one band plays at a time.
    static std::mutex studio;
    const std::scoped_lock lock(studio);
    // The temporary Band is gone before the lock is released, so its clean-up is guarded too.
    return Band(score.voices).play(keyEvents(score), frames);
}

void wrapAround(Audio& audio, std::size_t length) {
    for (Samples& channel : audio.channels) {
        // The remainder lets a tail be longer than the loop itself: with 88200 frames to the loop,
        // frame 200000 is added to frame 23600.
        for (std::size_t frame = length; frame < channel.size(); ++frame)
            channel[frame % length] += channel[frame];
        channel.resize(length);
    }
}

} // namespace

Audio perform(const Score& score) {
    const std::size_t length = framesIn(score.secondsAt(score.bars));
    const double ringOut = score.ringOut.value_or(kLoopRingOut);
    Audio audio = record(score, length + framesIn(ringOut));
    // The fade covers just the ring-out, so the bars themselves keep their level.
    fade(audio, 0, ringOut);
    if (!score.ringOut)
        wrapAround(audio, length);
    // The loudness comes last, because mixing in the tail raises the level and may create new
    // peaks.
    setLoudness(audio, score.loudness);
    return audio;
}

} // namespace bake::sound
