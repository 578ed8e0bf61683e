/*
 * Cuts list texts into views without copying characters. The entry functions split at the outer
 * separator and leave the commas to Fields; they differ in how they treat an entry that does not
 * fit.
 */
#include "core/base/ListText.h"

namespace cliffhop {

std::vector<std::string_view> splitText(std::string_view text, char separator) {
    if (text.empty())
        return {};
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator counts even if empty: "a|" gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

std::vector<Fields> barEntries(std::string_view text) {
    std::vector<Fields> entries;
    for (const std::string_view piece : splitText(text, '|')) {
        // Goes by length, not by commas: "12" is dropped, "100" stays.
        if (piece.size() >= 3)
            entries.emplace_back(piece);
    }
    return entries;
}

std::vector<Fields> semicolonEntries(std::string_view text) {
    std::vector<Fields> entries;
    for (const std::string_view piece : splitText(text, ';')) {
        // Ends the list instead of skipping, so "1,2;;3,4" yields only the first entry.
        if (piece.find(',') == std::string_view::npos)
            break;
        entries.emplace_back(piece);
    }
    return entries;
}

Vec2 getPointByStr(std::string_view text) {
    const Fields fields(text);
    return {fields.number(0), fields.number(fields.size() > 1 ? 1 : 0)};
}

} // namespace cliffhop
