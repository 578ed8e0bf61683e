/*
 * Edits and cuts texts by searching forward from the last match. Splitting has two paths, one for
 * a given separator and one for white space; both shorten a view of the text from the front and
 * copy each piece out.
 */
#include "kit/base/KvStrUtils.h"

#include <algorithm>
#include <climits>

namespace cliffhop::KvStrUtils {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

void skipWhiteSpace(std::string_view& text) {
    // Text that is all blanks finds npos, which the minimum turns into the full size, so the view
    // ends up empty.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

void splitAtWhiteSpace(std::string_view text, std::vector<std::string>& parts, int cuts) {
    for (skipWhiteSpace(text); !text.empty(); skipWhiteSpace(text)) {
        // Once the cuts are used up, the rest goes in whole with its inner and trailing blanks: "a
        // b  c" with one cut gives "a" and "b  c".
        const std::string_view piece = cuts-- > 0 ? text.substr(0, text.find_first_of(kWhiteSpace)) : text;
        parts.emplace_back(piece);
        text.remove_prefix(piece.size());
    }
}

void splitAt(std::string_view separator, std::string_view text, std::vector<std::string>& parts, int cuts) {
    for (auto at = text.find(separator); at != std::string_view::npos && cuts-- > 0; at = text.find(separator)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // Added even when empty, so "a," gives "a" and "", and an empty text gives one empty piece.
    parts.emplace_back(text);
}

} // namespace

int replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty())
        return 0;
    int count = 0;
    // Searching on behind the replacement keeps "a" to "aa" from growing forever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

std::string join(std::string_view separator, const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so {"", "a"} joined by "," gives ",a".
        if (&part != &parts.front())
            text += separator;
        text += part;
    }
    return text;
}

void split(std::string_view text, std::vector<std::string>& parts, std::string_view separator, int max) {
    // Neither `text` nor `separator` may view into `parts`, whose strings end here.
    parts.clear();
    const int cuts = max < 0 ? INT_MAX : max;
    if (separator.empty())
        splitAtWhiteSpace(text, parts, cuts);
    else
        splitAt(separator, text, parts, cuts);
}

} // namespace cliffhop::KvStrUtils
