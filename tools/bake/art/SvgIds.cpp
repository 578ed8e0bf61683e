/*
 * Finds ids in SVG text by plain search, without parsing it. Definitions and references are both
 * recorded by the offset of the name's first character, which lets prefixIds insert text in a
 * single pass and undefinedIds compare the names.
 */
#include "bake/art/SvgIds.h"

#include <map>

namespace bake {
namespace {

/// Ids by their offset in the text.
using Occurrences = std::map<size_t, std::string>;

Occurrences following(const std::string& svg, std::string_view opening) {
    Occurrences found;
    for (size_t at = svg.find(opening); at != svg.npos; at = svg.find(opening, at)) {
        at += opening.size();
        found[at] = svg.substr(at, svg.find_first_of("\")", at) - at);
    }
    return found;
}

Occurrences definitions(const std::string& svg) {
    // The leading space keeps attributes such as data-id from matching.
    return following(svg, " id=\"");
}

Occurrences references(const std::string& svg) {
    Occurrences found = following(svg, "url(#");
    found.merge(following(svg, "href=\"#"));
    return found;
}

std::set<std::string> namesOf(const Occurrences& occurrences) {
    std::set<std::string> names;
    for (const auto& [offset, name] : occurrences)
        names.insert(name);
    return names;
}

} // namespace

std::string prefixIds(const std::string& svg, const std::string& prefix) {
    Occurrences all = definitions(svg);
    // Taken before the references are merged in, so that ids defined elsewhere keep their names.
    // With the prefix "a-", id="g" and url(#g) become id="a-g" and url(#a-g), while url(#x) stays
    // if x is not defined here.
    const auto defined = namesOf(all);
    all.merge(references(svg));

    std::string renamed;
    size_t copied = 0;
    for (const auto& [offset, name] : all) {
        if (defined.contains(name)) {
            renamed.append(svg, copied, offset - copied).append(prefix);
            copied = offset;
        }
    }
    return renamed.append(svg, copied);
}

std::set<std::string> undefinedIds(const std::string& svg) {
    auto names = namesOf(references(svg));
    for (const auto& [offset, name] : definitions(svg))
        names.erase(name);
    return names;
}

} // namespace bake
