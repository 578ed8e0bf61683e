/*
 * Works out which pictures a list or a drawing asks for. Each request first becomes an order,
 * which is then multiplied into one picture per language where something is translated, and a
 * pressed twin where one is wanted. A finished picture can describe itself as text and name the
 * drawings it may depend on.
 */
#include "bake/art/Picture.h"

#include "bake/Lists.h"

#include <fmt/format.h>

namespace bake {
namespace {

/// What a list entry or a drawing asks for, before it is multiplied by states and languages.
struct Order {
    Picture picture;
    std::map<std::string, Translations> values;
    bool translated = false;
    std::string twin; ///< The pressed twin's name; empty for none.
};

Order orderFor(const std::string& name, const Source& source, const fs::path& file, int line) {
    return {.picture = {.name = name, .source = &source, .file = file, .line = line},
            .translated = source.hasTranslations(),
            .twin = source.declares("pressed") ? name + "_on" : ""};
}

Order readOrder(const ListEntry& entry, const fs::path& list, const Library& library) {
    const auto* table = entry.value.as_table();
    const auto* name = table ? table->get("template") : nullptr;
    if (!name)
        reject(entry.value, fmt::format("'{}' names no template", entry.key));
    Order order;
    try {
        order = orderFor(entry.key, library.find(textOf(*name), list), list, lineOf(entry.value));
    } catch (const std::invalid_argument& error) {
        // Repeats the library's complaint at the entry, so that the message can point to its place
        // in the list.
        reject(entry.value, error.what());
    }

    // An entry that sets "pressed" itself gets no automatic twin. The loop below can still name
    // one, so this has to come before it.
    if (table->contains("pressed"))
        order.twin.clear();
    for (const auto& [key, value] : entriesOf(*table)) {
        if (key == "twin") {
            // A string renames the twin, and an empty one removes it. A false value removes it
            // too, while a true one keeps the name chosen so far.
            if (value.is_string() || !isTrue(textOf(value)))
                order.twin = value.value_or(std::string());
        } else if (key != "template") {
            order.values[key] = translationsOf(value);
            // One value given per language is enough to make the whole picture translated, even if
            // the drawing has no translations.
            order.translated |= value.is_table();
        }
    }
    return order;
}

void fulfil(const Order& order, std::vector<Picture>& pictures) {
    for (const auto& language : kLanguages) {
        // A fresh copy for each language, so the twin's name and parameter do not carry over to
        // the next.
        Picture picture = order.picture;
        picture.language = order.translated ? &language : nullptr;
        for (const auto& [key, texts] : order.values)
            picture.parameters[key] = texts[language.index];
        pictures.push_back(picture);
        if (!order.twin.empty()) {
            picture.name = order.twin;
            picture.parameters["pressed"] = "1";
            pictures.push_back(picture);
        }
        // One round is enough when all languages look the same, so such an order gives one
        // picture, or two with its twin.
        if (!order.translated)
            return;
    }
}

} // namespace

// The list and the line are left out, so moving an entry leaves its recipe unchanged.
std::string Picture::recipe() const {
    std::string text = fmt::format("{} {} {}\n", name, source->path, language ? language->code : "");
    for (const auto& [key, value] : parameters)
        text += fmt::format("{}={}\n", key, value);
    return text;
}

bool Picture::isSoft() const {
    // A given parameter decides either way; otherwise it is enough that the drawing declares one.
    const auto given = parameters.find("softFocus");
    return given == parameters.end() ? source->declares("softFocus") : isTrue(given->second);
}

void Picture::addInputs(const Library& library, SourceSet& inputs) const {
    library.addInputs(source->path, inputs);
    // A value may be the name of a drawing to include. Values that name none add nothing.
    for (const auto& [key, value] : parameters)
        library.addInputs(value, inputs);
}

std::vector<Picture> picturesOf(const fs::path& file, const Library& library) {
    std::vector<Picture> pictures;
    if (file.extension() == ".toml") {
        const toml::table list = readList(file);
        for (const auto& entry : entriesOf(list))
            fulfil(readOrder(entry, file, library), pictures);
    } else if (file.extension() == ".svg" && !library.at(file).isTemplate()) {
        // Templates are skipped above, as they are drawn only through a list.
        fulfil(orderFor(file.stem().string(), library.at(file), file, 1), pictures);
    }
    return pictures;
}

} // namespace bake
