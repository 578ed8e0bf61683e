/*
 * Reads a score file and lays its sections end to end as notes for each voice. The voices are read
 * first, because addSection checks line names against them and adds to them. The form is then
 * followed name by name, and the count of bars grows with each section, so a section named twice
 * is laid out twice at different places. Chords and lines that a section lacks come from the one
 * it is like.
 */
#include "bake/sound/Score.h"

#include "bake/sound/Notation.h"

#include <algorithm>

namespace bake::sound {
namespace {

constexpr std::size_t kMostVoices = 16; // One MIDI channel each.

int wholeOr(const toml::table& table, std::string_view key, int fallback, int lowest, int highest) {
    // The cast drops any fraction, so 2.7 becomes 2.
    return static_cast<int>(numberOr(table, key, fallback, lowest, highest));
}

Voice readVoice(std::string_view name, const toml::table& table) {
    allowOnly(table, {"program", "kit", "volume", "pan", "reverb", "from", "transpose", "legato"});
    // The presence of kit makes a drum voice, and its number is then read in place of program.
    const bool drums = table.contains("kit");
    const std::optional<int> lowestKey = keyNamed(table.contains("from") ? asText(*table.get("from")) : "G3");
    if (!lowestKey)
        reject(table, "'from' is not a note");
    // Program and kit are written from 1 to 128 but kept from 0 to 127. Pan is written around 0
    // and moved to MIDI's centre of 64, so -63 to 63 becomes 1 to 127.
    return {
        .name = std::string(name),
        .drums = drums,
        .program = static_cast<int>(asNumber(required(table, drums ? "kit" : "program"), 1, 128)) - 1,
        .volume = wholeOr(table, "volume", 100, 0, 127),
        .pan = 64 + wholeOr(table, "pan", 0, -63, 63),
        .reverb = wholeOr(table, "reverb", 30, 0, 127),
        .lowestKey = *lowestKey,
        .transpose = wholeOr(table, "transpose", 0, -36, 36),
        .legato = numberOr(table, "legato", 0.9, 0.1, 1),
    };
}

const toml::table& sectionNamed(const toml::table& sections, std::string_view name, const toml::node& mention) {
    if (!sections.contains(name))
        reject(mention, "unknown section '" + std::string(name) + "'");
    return asTable(*sections.get(name));
}

/// A section's own line of that name, or else that of the section which it is `like`.
const toml::node* findLine(const toml::table& sections, const toml::table& section, std::string_view name) {
    const toml::node* like = section.get("like");
    if (section.contains(name) || !like)
        return section.get(name);
    const toml::table& model = sectionNamed(sections, asText(*like), *like);
    // Borrowing goes one step deep, which also rules out sections that are like each other in a
    // circle.
    if (model.contains("like"))
        reject(*like, "'" + asText(*like) + "' is itself like another section");
    return model.get(name);
}

void addSection(Score& score, const toml::table& sections, const toml::table& section) {
    for (const auto& [key, line] : section) {
        if (key != "chords" && key != "like" && std::ranges::count(score.voices, key.str(), &Voice::name) == 0)
            reject(line, "unknown voice '" + std::string(key.str()) + "'");
    }
    const toml::node* chords = findLine(sections, section, "chords");
    if (!chords)
        reject(section, "'chords' is missing");
    const Harmony harmony = readHarmony(*chords);

    for (Voice& voice : score.voices) {
        const toml::node* line = findLine(sections, section, voice.name);
        if (line && asText(*line).starts_with('=')) {
            // A line "=bass" plays what bass plays, looked up through like as well, but is added
            // to this voice with its own settings.
            const toml::node* doubled = findLine(sections, section, asText(*line).substr(1));
            if (!doubled)
                reject(*line, "there is no such line to double");
            line = doubled;
        }
        if (line)
            addLine(voice, *line, harmony, score.bars);
    }
    // Moves on after the loop, since all voices of a section start at the same bar.
    score.bars += static_cast<int>(harmony.size());
}

} // namespace

Score readScore(const fs::path& file) {
    const toml::table document = readToml(file);
    allowOnly(document, {"tempo", "loudness", "ring_out", "form", "voices", "sections"});
    // The lower limit also keeps secondsAt from dividing by zero. At tempo 120 a bar lasts 4 * 60
    // / 120 = 2 seconds.
    Score score{.tempo = asNumber(required(document, "tempo"), 30, 400),
                .loudness = asNumber(required(document, "loudness"), -60, -6)};
    if (const toml::node* ringOut = document.get("ring_out"))
        score.ringOut = asNumber(*ringOut, 0.05, 10);

    const toml::table& voices = asTable(required(document, "voices"));
    if (voices.size() > kMostVoices)
        reject(voices, "too many voices");
    for (const auto& [name, node] : voices)
        score.voices.push_back(readVoice(name.str(), asTable(node)));

    const toml::table& sections = asTable(required(document, "sections"));
    const toml::node& form = required(document, "form");
    for (const std::string_view name : split(asText(form)))
        addSection(score, sections, sectionNamed(sections, name, form));
    // Bars come from the harmony of the sections, so zero means that nothing was laid out.
    if (score.bars == 0)
        reject(form, "the form names no section");
    return score;
}

} // namespace bake::sound
