/*
 * Reads every drawing below the art folder, indexes it by path and by bare file name, and notes
 * which others it might include. Lookups use that index in two ways: find settles on the one
 * drawing that is nearest to the asking file, while addInputs gathers all candidates and whatever
 * they mention. The index and the mentions hold pointers into the map of sources, whose elements
 * stay in place as it grows.
 */
#include "bake/art/Library.h"

#include "bake/Sources.h"

#include <fmt/format.h>

namespace bake {
namespace {

void addWithMentions(const Source& source, SourceSet& inputs) {
    // Entering the drawing before its mentions ends the recursion when drawings mention each other
    // in a circle. The key is a view of the drawing's own path, so the drawing must outlive the
    // set.
    if (!inputs.emplace(source.path, &source).second)
        return;
    for (const Source* mentioned : source.mentions)
        addWithMentions(*mentioned, inputs);
}

/// The texts of the tags that open with `start`.
std::vector<std::string_view> tagsOf(std::string_view text, std::string_view start) {
    std::vector<std::string_view> tags;
    for (size_t at = text.find(start); at != text.npos; at = text.find(start, at + 1))
        tags.push_back(text.substr(at, text.find("/>", at) - at));
    return tags;
}

/// What stands between each `quote` and the next.
std::vector<std::string_view> quotedIn(std::string_view text, char quote) {
    std::vector<std::string_view> values;
    for (size_t open = text.find(quote); open != text.npos;) {
        const size_t close = text.find(quote, open + 1);
        values.push_back(text.substr(open + 1, close - open - 1));
        // The closing quote also opens the next stretch, so the text between two attributes is
        // returned as well. For a="x" b="y" that gives x, then b= with its space, then y, then the
        // remainder. The extra ones do no harm unless they equal a drawing's name.
        open = close;
    }
    return values;
}

} // namespace

// Looks for the parameter as a whole word between double braces: "size" is read by {{size * 2}},
// but not by {{sizes}} or {{font_size}}.
bool Source::reads(std::string_view parameter) const {
    const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    for (size_t open = text.find("{{"); open != text.npos; open = text.find("{{", open + 1)) {
        const size_t close = text.find("}}", open);
        for (size_t at = text.find(parameter, open); at < close; at = text.find(parameter, at + 1)) {
            if (!inWord(text[at - 1]) && !inWord(text[at + parameter.size()]))
                return true;
        }
    }
    return false;
}

bool Source::declares(const std::string& parameter) const {
    const auto tags = tagsOf(text, "<params");
    // The space and the equals sign make the whole name match, so "focus" is not found in
    // softFocus="1". Only the first <params> tag counts.
    return !tags.empty() && tags.front().find(' ' + parameter + '=') != text.npos;
}

Library::Library(const fs::path& art) : art_(art) {
    if (const fs::path file = art / "shared/palette.toml"; fs::exists(file)) {
        palette_ = Palette(file);
        paletteText_ = readBytes(file);
    }
    for (const auto& file : filesBelow(art, ".svg")) {
        const std::string path = file.lexically_relative(art).replace_extension().generic_string();
        const Source& source = sources_[file] = {file, path, readBytes(file)};
        byName_.emplace(path, &source);
        byName_.emplace(file.stem().string(), &source);
    }
    // A second pass, because a drawing may mention one that was read after it.
    for (auto& [file, source] : sources_)
        noteMentions(source);
}

// Names can be passed on as parameters, so any quoted word of an <include> or <params> counts. That errs on the side
// of baking too often, and spares a run with nothing to do from parsing every drawing.
void Library::noteMentions(Source& source) const {
    for (const auto* start : {"<include", "<params"}) {
        for (const auto tag : tagsOf(source.text, start)) {
            for (const char quote : {'"', '\''}) {
                for (const auto value : quotedIn(tag, quote)) {
                    const std::string stem(value.substr(0, value.find("{{")));
                    // A name with a placeholder counts as every name that begins like it:
                    // "icon_{{kind}}" mentions all that start with "icon_". One that begins with
                    // the placeholder has an empty stem and matches nothing here.
                    const bool computed = !stem.empty() && stem.size() < value.size();
                    for (auto named = byName_.lower_bound(stem);
                         named != byName_.end() && (computed ? named->first.starts_with(stem) : named->first == stem);
                         ++named)
                        source.mentions.insert(named->second);
                }
            }
        }
    }
}

// At most the first two folders: a file in a/b/c has the home "a/b", one in a has "a", and
// anything below shared has "shared". The condition also advances `part`, which the last operand
// relies on.
std::string Library::homeOf(const fs::path& file) const {
    const fs::path folder = file.parent_path().lexically_relative(art_);
    auto part = folder.begin();
    const std::string kind = part->string();
    return kind == "shared" || ++part == folder.end() ? kind : kind + '/' + part->string();
}

const Source& Library::find(const std::string& name, const fs::path& from) const {
    enum Nearness { SameFolder, SameHome, Shared, Elsewhere };
    std::map<Nearness, std::vector<const Source*>> candidates;
    for (auto [named, end] = byName_.equal_range(name); named != end; ++named) {
        const Source* source = named->second;
        // A drawing never finds itself, so it can include one of the same name from another
        // folder.
        if (source->file == from)
            continue;
        const std::string home = homeOf(source->file);
        const Nearness nearness = source->file.parent_path() == from.parent_path() ? SameFolder
                                  : home == homeOf(from)                           ? SameHome
                                  : home == "shared"                               ? Shared
                                                                                   : Elsewhere;
        candidates[nearness].push_back(source);
    }
    if (candidates.empty())
        throw std::invalid_argument(fmt::format("there is no drawing '{}'", name));
    // The map is sorted by nearness, so its first group is the closest. Only a tie within that
    // group is an error; namesakes farther away are ignored.
    const auto& nearest = candidates.begin()->second;
    if (nearest.size() > 1)
        throw std::invalid_argument(
            fmt::format("'{}' could be '{}' or '{}'", name, nearest[0]->path, nearest[1]->path));
    return *nearest.front();
}

void Library::addInputs(const std::string& name, SourceSet& inputs) const {
    for (auto [named, end] = byName_.equal_range(name); named != end; ++named)
        addWithMentions(*named->second, inputs);
}

} // namespace bake
