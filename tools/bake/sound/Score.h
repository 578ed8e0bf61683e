// A piece of music for General MIDI instruments, in bars of four beats. Times are counted in bars.
#pragma once

#include "bake/Job.h"
#include "bake/sound/Audio.h"

#include <optional>

namespace bake::sound {

struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    int velocity = 0;
};

/// One player. Volume, pan and reverb are MIDI's 0 to 127.
struct Voice {
    std::string name;
    bool drums = false;
    int program = 0; ///< Counted from 0.
    int volume = 0;
    int pan = 0;
    int reverb = 0;
    int lowestKey = 0; ///< Chords are laid out in the octave from here up.
    int transpose = 0;
    double legato = 0; ///< The share of its last step for which a note sounds.
    std::vector<Note> notes;
};

struct Score {
    double tempo = 0; ///< Beats a minute.
    double loudness = 0;
    std::optional<double> ringOut; ///< Seconds after the last bar of a jingle. Without it the piece is a loop.
    int bars = 0;
    std::vector<Voice> voices;

    double secondsAt(double bar) const { return bar * 4 * 60 / tempo; }
};

Score readScore(const fs::path& file);

/// Plays the score in stereo. What still rings at the end of a loop is heard over its beginning.
Audio perform(const Score& score);

} // namespace bake::sound
