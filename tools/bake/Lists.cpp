#include "bake/Lists.h"

#include "bake/Sources.h"

#include <fmt/format.h>

#include <map>

namespace bake {

toml::table readList(const fs::path& file) {
    try {
        return toml::parse(readBytes(file), file.string());
    } catch (const toml::parse_error& error) {
        throw ContentError(file, int(error.source().begin.line), std::string(error.description()));
    }
}

int lineOf(const toml::node& node) {
    return int(node.source().begin.line);
}

void reject(const toml::node& node, const std::string& message) {
    throw ContentError(node.source().path ? *node.source().path : "", lineOf(node), message);
}

std::vector<ListEntry> entriesOf(const toml::table& table) {
    std::multimap<toml::source_position, ListEntry> byPosition;
    for (const auto& [key, value] : table)
        byPosition.emplace(key.source().begin, ListEntry{std::string(key.str()), value});
    std::vector<ListEntry> entries;
    for (const auto& [position, entry] : byPosition)
        entries.push_back(entry);
    return entries;
}

std::string textOf(const toml::node& value) {
    if (const auto* text = value.as_string())
        return text->get();
    if (const auto* integer = value.as_integer())
        return std::to_string(integer->get());
    if (const auto* real = value.as_floating_point())
        return fmt::format("{}", real->get());
    if (const auto* flag = value.as_boolean())
        return flag->get() ? "1" : "0";
    reject(value, "expected a text, a number or a boolean");
}

Translations translationsOf(const toml::node& value) {
    Translations texts;
    const auto* table = value.as_table();
    if (!table) {
        texts.fill(textOf(value));
        return texts;
    }
    for (const auto& language : kLanguages) {
        const auto* text = table->get(language.code);
        if (!text)
            reject(value, fmt::format("the '{}' text is missing", language.code));
        texts[language.index] = textOf(*text);
    }
    if (table->size() != kLanguages.size())
        reject(value, "a text has only the keys en, cn and jp");
    return texts;
}

} // namespace bake
