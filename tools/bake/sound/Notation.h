// The lines of a score: bars between `|`, each shared evenly by the steps written in it.
#pragma once

#include "bake/sound/Fields.h"
#include "bake/sound/Score.h"

namespace bake::sound {

struct Chord {
    int root = 0;               ///< Semitones above C.
    std::vector<int> intervals; ///< Semitones above the root: root, third, fifth and perhaps a seventh.
};

/// The chords of each bar of a section.
using Harmony = std::vector<std::vector<Chord>>;

Harmony readHarmony(const toml::node& line);

/// Adds a line to the voice's notes from `firstBar` on, repeated until it is as long as the harmony.
void addLine(Voice& voice, const toml::node& line, const Harmony& harmony, int firstBar);

} // namespace bake::sound
