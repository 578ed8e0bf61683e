/*
 * Turns the written lines of a score into chords and timed notes. Both kinds of line are first cut
 * into bars and steps by barsOf. The harmony has to be read before the voices, because addLine
 * takes the section's length and the chord under each step from it. LineWriter then resolves each
 * step and appends its notes to the voice, with times counted in bars.
 */
#include "bake/sound/Notation.h"

#include <fmt/core.h>

#include <map>

namespace bake::sound {
namespace {

using Steps = std::vector<std::string_view>;

constexpr int kSoft = 68;
constexpr int kPlain = 96;
constexpr int kAccented = 116;

// Every kind has at least three intervals, beginning with the root; keysFor reads the second and
// third without checking.
const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}},
};

// These are keys of the General MIDI percussion map.
const std::map<std::string_view, int> kDrums = {
    {"kick", 36}, {"snare", 38}, {"clap", 39}, {"hat", 42},  {"low", 43},  {"open", 46},
    {"mid", 47},  {"crash", 49}, {"high", 50}, {"ride", 51}, {"tamb", 54},
};

// Line breaks part bars just as `|` does, and empty bars are dropped, so "| C G | Am |" is two
// bars. The steps are views into the node's text and must not outlive it.
std::vector<Steps> barsOf(const toml::node& line) {
    std::vector<Steps> bars;
    for (const std::string_view bar : split(asText(line), "|\n")) {
        if (Steps steps = split(bar); !steps.empty())
            bars.push_back(std::move(steps));
    }
    if (bars.empty())
        reject(line, "the line is empty");
    return bars;
}

std::optional<Chord> chordNamed(std::string_view name) {
    // The name must not be empty. "F#m7" splits into the root F#, which is 6, and the kind "m7".
    const std::size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    const std::optional<int> root = keyNamed(fmt::format("{}4", name.substr(0, rootLength)));
    const auto kind = kChordKinds.find(name.substr(rootLength));
    if (!root || kind == kChordKinds.end())
        return std::nullopt;
    return Chord{*root % 12, kind->second};
}

/// The keys that one name stands for; none if it means nothing to this voice.
std::vector<int> keysFor(std::string_view name, const Voice& voice, const Chord& chord) {
    if (voice.drums)
        return kDrums.contains(name) ? std::vector{kDrums.at(name)} : std::vector<int>{};
    // Exact key names come first and ignore the chord and the voice's range.
    if (const std::optional<int> key = keyNamed(name))
        return {*key};

    // Moves a tone into the octave that starts at the voice's lowest key. The second remainder
    // mends negative ones: with 48 as the lowest key, semitone 7 gives -5, then 7, and so key 55.
    const auto inRange = [&](int semitone) { return voice.lowestKey + ((semitone - voice.lowestKey) % 12 + 12) % 12; };
    if (name == "*") {
        std::vector<int> keys;
        for (const int interval : chord.intervals)
            keys.push_back(inRange(chord.root + interval));
        return keys;
    }
    // Degrees count up from the root once it is placed, so they may leave that octave: above a
    // root at 55, "10" in a major chord is 71. In a "sus" chord, "3" means the fourth. With "*",
    // by contrast, each tone is moved into the octave by itself.
    const std::map<std::string_view, int> degrees = {
        {"1", 0}, {"3", chord.intervals[1]}, {"5", chord.intervals[2]}, {"8", 12}, {"10", 12 + chord.intervals[1]}};
    return degrees.contains(name) ? std::vector{inRange(chord.root) + degrees.at(name)} : std::vector<int>{};
}

/// Takes a step's accent mark off, and gives the velocity that it asks for.
int takeVelocity(std::string_view& step) {
    // A lone mark is left as it is, so that the step does not become empty.
    if (step.size() < 2 || (step.back() != '!' && step.back() != '?'))
        return kPlain;
    const int velocity = step.back() == '!' ? kAccented : kSoft;
    step.remove_suffix(1);
    return velocity;
}

// Appends the steps of one line to a voice and remembers where the latest step's notes begin, so
// that a later `-` can lengthen them.
class LineWriter {
public:
    // Starting behind the existing notes keeps a `-` at the head of the line from holding notes of
    // an earlier line.
    LineWriter(Voice& voice, const toml::node& line) : voice_(voice), line_(line), sounding_(voice.notes.size()) {}

    void addStep(std::string_view step, double start, double length, const Chord& chord) {
        if (step == "-") {
            // The notes now end where this step would. With quarter steps and a legato of 0.9, a
            // note from 0 held once lasts 0.25 + 0.225 = 0.475 bars.
            for (std::size_t i = sounding_; i < voice_.notes.size(); ++i)
                voice_.notes[i].length = start + length * voice_.legato - voice_.notes[i].start;
            return;
        }
        // This happens before the test for a rest, so that a `-` after a rest holds nothing.
        sounding_ = voice_.notes.size();
        if (step == ".")
            return;
        const int velocity = takeVelocity(step);
        for (const std::string_view name : split(step, "+")) {
            const std::vector<int> keys = keysFor(name, voice_, chord);
            if (keys.empty())
                reject(line_, fmt::format("{} cannot play '{}'", voice_.name, name));
            for (const int key : keys)
                voice_.notes.push_back({start, length * voice_.legato, key + voice_.transpose, velocity});
        }
    }

private:
    Voice& voice_;
    const toml::node& line_;
    std::size_t sounding_; ///< The notes from here on are those that a `-` holds.
};

} // namespace

Harmony readHarmony(const toml::node& line) {
    Harmony harmony;
    for (const Steps& bar : barsOf(line)) {
        std::vector<Chord>& chords = harmony.emplace_back();
        for (const std::string_view name : bar) {
            const std::optional<Chord> chord = chordNamed(name);
            if (!chord)
                reject(line, fmt::format("unknown chord '{}'", name));
            chords.push_back(*chord);
        }
    }
    return harmony;
}

void addLine(Voice& voice, const toml::node& line, const Harmony& harmony, int firstBar) {
    const std::vector<Steps> bars = barsOf(line);
    // A section of 8 bars takes lines of 1, 2, 4 or 8 bars.
    if (harmony.size() % bars.size() != 0)
        reject(line, fmt::format("{} bars do not fill a section of {}", bars.size(), harmony.size()));

    LineWriter writer(voice, line);
    for (std::size_t bar = 0; bar < harmony.size(); ++bar) {
        const Steps& steps = bars[bar % bars.size()];
        // Anything but halves and thirds of the bar is a step dropped or doubled by mistake.
        if (48 % steps.size() != 0)
            reject(line, fmt::format("bar {} has {} steps", bar + 1, steps.size()));
        const double length = 1 / double(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Chords share the bar evenly, whatever the number of steps: with two chords and eight
            // steps, steps 0 to 3 get the first. With three steps, the first two do.
            const Chord& chord = harmony[bar][i * harmony[bar].size() / steps.size()];
            writer.addStep(steps[i], firstBar + double(bar) + double(i) * length, length, chord);
        }
    }
}

} // namespace bake::sound
