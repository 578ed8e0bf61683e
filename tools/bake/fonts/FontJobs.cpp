/*
 * Turns the entries of fonts.toml into jobs, after collecting the characters that each font needs
 * from the game's texts. Mistakes in an entry's values are rejected while planning. Those that
 * show only in drawing, such as a character that the typefaces lack, arise when the job runs and
 * are then reported against the entry's line.
 */
#include "bake/fonts/FontJobs.h"

#include "bake/Lists.h"
#include "bake/Sources.h"
#include "bake/art/Typefaces.h"
#include "bake/fonts/BitmapFont.h"
#include "bake/fonts/CharacterMap.h"
#include "bake/text/StringJobs.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>

namespace bake {
namespace {

using Node = toml::node_view<const toml::node>;

// A missing key and a value that is not a number both become 0, so one test rejects them along
// with zero and negative values.
double number(const ListEntry& entry, std::string_view key) {
    const double value = Node(entry.value)[key].value_or(0.0);
    if (value <= 0)
        reject(entry.value, fmt::format("'{}' needs a positive {}", entry.key, key));
    return value;
}

std::string text(const ListEntry& entry, std::string_view key, const std::string& fallback = {}) {
    return Node(entry.value)[key].value_or(fallback);
}

// Keeps the order in which the entry lists the languages, which readFont relies on. Without a list
// the result is empty, and the font takes no characters from the texts.
std::vector<const Language*> languagesOf(const ListEntry& entry) {
    std::vector<const Language*> languages;
    if (const auto* codes = Node(entry.value)["languages"].as_array()) {
        for (const auto& code : *codes) {
            const auto language = std::ranges::find(kLanguages, textOf(code), &Language::code);
            if (language == kLanguages.end())
                reject(code, "the languages are en, cn and jp");
            languages.push_back(&*language);
        }
    }
    return languages;
}

BitmapFont readFont(const ListEntry& entry, const Strings& strings, const std::string& nameLetters) {
    // The edge may be left out, which means none, but once written it must be positive.
    BitmapFont font{entry.key, number(entry, "size"), Node(entry.value)["edge"] ? number(entry, "edge") : 0};
    const auto add = [&](const std::string& characters, const Language& language) {
        for (const char32_t character : utf8::utf8to32(characters)) {
            // Line breaks and other control characters have no glyph.
            if (character >= U' ')
                font.characters.emplace(character, &language);
        }
    };
    // The first emplace of a character wins. ASCII therefore stays English, and a character that
    // Chinese and Japanese share takes the form of whichever language the entry lists first.
    for (char32_t character = U' '; character <= U'~'; ++character)
        font.characters.emplace(character, &kEnglish);

    // The text is looked for anywhere in a key, not just at its start, and an entry without it
    // matches every key.
    const std::string keys = text(entry, "keys");
    for (const Language* language : languagesOf(entry)) {
        for (const auto& [key, texts] : strings) {
            if (key.find(keys) != key.npos)
                add(texts[language->index], *language);
        }
    }
    if (Node(entry.value)["names"].value_or(false))
        add(nameLetters, kEnglish);
    return font;
}

/// A job that blames the entry for a character which the typefaces lack.
Job jobFor(const std::string& name, const ListEntry& entry, const fs::path& list, std::function<void(Output&)> run) {
    // The line number is taken now, because the parsed list is gone by the time the job runs.
    return {name, {list}, [=, line = lineOf(entry.value)](Output& out) {
                try {
                    run(out);
                } catch (const std::invalid_argument& error) {
                    throw ContentError(list, line, error.what());
                }
            }};
}

std::vector<ListEntry> section(const toml::table& list, std::string_view name) {
    const auto* table = list[name].as_table();
    return table ? entriesOf(*table) : std::vector<ListEntry>();
}

} // namespace

void planFonts(const fs::path& content, Jobs& jobs) {
    const fs::path file = content / "fonts.toml";
    const toml::table list = readList(file);

    // Tips join the other texts under a prefix, so that equal keys do not overwrite each other and
    // an entry can select the tips.
    Strings strings = readStrings(textLists(content));
    for (const auto& [key, texts] : readStrings(tipLists(content)))
        strings["tips/" + key] = texts;

    for (const auto& entry : section(list, "fonts")) {
        const BitmapFont font = readFont(entry, strings, list["name_letters"].value_or(""));
        Job job = jobFor("font " + entry.key, entry, file, [font](Output& out) { bakeFont(font, out); });
        // The job names only fonts.toml as its source, yet its characters come from the texts as
        // well. Writing them into the recipe makes it change with them: A adds 65 and its
        // language's code.
        for (const auto& [character, language] : font.characters)
            job.recipe += fmt::format("{}{} ", uint32_t(character), language->code);
        jobs.push_back(std::move(job));
    }
    for (const auto& entry : section(list, "maps")) {
        const CharacterMap map{entry.key, int(number(entry, "width")), int(number(entry, "height")),
                               utf8::utf8to32(text(entry, "cells")), text(entry, "colour", "#fff")};
        if (map.cells.empty())
            reject(entry.value, "a character map needs its cells");
        jobs.push_back(jobFor("map " + entry.key, entry, file, [map](Output& out) { bakeCharacterMap(map, out); }));
    }
    // The value is the path of the asset, to which the Latin font file is copied unchanged.
    if (const auto asset = list["text_field_font"].value<std::string>())
        jobs.push_back({"font " + *asset, {}, [asset](Output& out) { out.write(*asset, readBytes(latinFontFile())); }});
}

} // namespace bake
