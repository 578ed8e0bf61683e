// XML property lists: dictionaries of texts, numbers, flags and further dictionaries.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A dictionary, or one value of it.
class PropertyList {
public:
    struct Entry;

    /// Nothing unless the text is a property list whose root is a dictionary.
    [[nodiscard]] static std::optional<PropertyList> parse(std::string_view xml);
    /// The same for what Files::read() finds.
    [[nodiscard]] static std::optional<PropertyList> load(std::string_view name);

    /// A dictionary's entries, in the order of the file.
    const std::vector<Entry>& entries() const;
    /// An empty value when there is no such key.
    const PropertyList& operator[](std::string_view key) const;

    const std::string& text() const;
    float number(float fallback = 0) const;
    bool flag() const;

private:
    struct Reader;

    std::string text_;
    std::vector<Entry> entries_;
};

struct PropertyList::Entry {
    std::string key;
    PropertyList value;
};

} // namespace engine
