// Writing XML: escaping, and the frame of a property list.
#pragma once

#include <string>
#include <string_view>

namespace bake {

inline constexpr std::string_view kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

/// `text` made safe as an element's content or an attribute's value.
inline std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

/// A property list whose root dictionary holds `entries`.
inline std::string propertyList(const std::string& entries) {
    return std::string(kXmlDeclaration) + "<plist version=\"1.0\">\n<dict>\n" + entries + "</dict>\n</plist>\n";
}

} // namespace bake
