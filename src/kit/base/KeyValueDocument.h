// Typed values by key in an XML document: one element a key under "Root", in the order of their first writing.
// The save store and the kit's own file share this layout.
#pragma once

#include "kit/base/Namespace.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tinyxml2 {
class XMLDocument;
}

namespace cliffhop {

class KeyValueDocument {
public:
    /// What a key whose text is empty reads as: the caller's default, or false, 0 and "".
    enum class EmptyText { IsMissing, IsValue };

    explicit KeyValueDocument(EmptyText emptyText = EmptyText::IsMissing);
    ~KeyValueDocument();

    /// Back to the declaration and an empty root.
    void clear();
    /// Takes over the text's keys. Fails, and clears, unless it is XML with a root element.
    [[nodiscard]] bool parse(std::string_view xml);
    std::string print() const;

    bool getBoolForKey(const char* key, bool fallback = false) const;
    int getIntegerForKey(const char* key, int fallback = 0) const;
    float getFloatForKey(const char* key, float fallback = 0) const;
    double getDoubleForKey(const char* key, double fallback = 0) const;
    std::string getStringForKey(const char* key, const std::string& fallback = {}) const;

    /// Each does nothing without a key.
    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

private:
    std::optional<std::string_view> textOf(const char* key) const;

    EmptyText emptyText_;
    std::unique_ptr<tinyxml2::XMLDocument> xml_;
};

} // namespace cliffhop
