/*
 * Turns an XML property list into a tree of values with tinyxml2 and answers lookups in it. load()
 * fetches the bytes, parse() checks the root, and from there Reader's two functions call each
 * other, one level deeper for each nested dictionary. A malformed dictionary at any depth discards
 * the whole tree. Lookups in a finished tree do not fail but fall back to an empty value.
 */
#include "engine/files/PropertyList.h"

#include "engine/files/Files.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

using tinyxml2::XMLElement;

bool isNamed(const XMLElement* element, std::string_view name) {
    return element && element->Name() == name;
}

std::string textOf(const XMLElement& element) {
    // GetText() gives null for an element without text, such as an empty string value.
    const char* text = element.GetText();
    return text ? text : "";
}

} // namespace

struct PropertyList::Reader {
    static std::optional<PropertyList> value(const XMLElement& element) {
        if (isNamed(&element, "dict"))
            return dictionary(element);
        PropertyList list;
        // A flag carries its value in its tag, so the tag's name becomes the text that flag()
        // compares.
        const bool isFlag = isNamed(&element, "true") || isNamed(&element, "false");
        list.text_ = isFlag ? element.Name() : textOf(element);
        return list;
    }

    static std::optional<PropertyList> dictionary(const XMLElement& element) {
        PropertyList list;
        for (const XMLElement* key = element.FirstChildElement(); key;) {
            const XMLElement* content = key->NextSiblingElement();
            // Elements must alternate between a key and its value: a key at the end, or two keys
            // in a row, fails.
            if (!isNamed(key, "key") || !content || isNamed(content, "key"))
                return std::nullopt;
            auto parsed = value(*content);
            if (!parsed)
                return std::nullopt;
            list.entries_.push_back({textOf(*key), std::move(*parsed)});
            key = content->NextSiblingElement();
        }
        return list;
    }
};

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !isNamed(document.RootElement(), "plist"))
        return std::nullopt;
    const XMLElement* root = document.RootElement()->FirstChildElement();
    return isNamed(root, "dict") ? Reader::dictionary(*root) : std::nullopt;
}

std::optional<PropertyList> PropertyList::load(std::string_view name) {
    const auto xml = files().read(name);
    return xml ? parse(*xml) : std::nullopt;
}

const std::vector<PropertyList::Entry>& PropertyList::entries() const {
    return entries_;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // Static, so that the reference stays good and a chain such as list["a"]["b"] works without
    // "a". Of duplicate keys the first one counts.
    static const PropertyList kEmpty;
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    return found == entries_.end() ? kEmpty : found->value;
}

const std::string& PropertyList::text() const {
    return text_;
}

float PropertyList::number(float fallback) const {
    float value = 0;
    // Reads as far as the number goes: "12px" gives 12, while "", "+5" and " 5" give the fallback.
    const auto result = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    return result.ec == std::errc{} && std::isfinite(value) ? value : fallback;
}

bool PropertyList::flag() const {
    // "false" is no number, so number() gives 0 for it and the flag is off.
    return text_ == "true" || number() != 0;
}

} // namespace engine
