/*
 * Decodes UTF-8 without failing on bad input. Decoding, counting and cutting all go through
 * takeCharacter, so they agree on what one character is, even in damaged text.
 */
#include "engine/text/Utf8.h"

#include <utf8.h>

namespace engine {
namespace {

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    constexpr std::size_t kLongestSequence = 4;
    const std::string_view head = text.substr(0, kLongestSequence);
    // Only an error at the very start matters. One further on may just be a longer sequence that
    // the four-byte window cuts off.
    if (utf8::find_invalid(head.begin(), head.end()) == head.begin()) {
        text.remove_prefix(1);
        return kReplacementCharacter;
    }
    auto next = head.begin();
    // The unchecked call relies on the test above, which has shown that a complete sequence starts
    // here.
    const char32_t character = utf8::unchecked::next(next);
    text.remove_prefix(static_cast<std::size_t>(next - head.begin()));
    return character;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::size_t characterCount(std::string_view text) {
    return decodeUtf8(text).size();
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        takeCharacter(rest);
    // What was taken off the front is the result, a view into the caller's text that must not
    // outlive it.
    return text.substr(0, text.size() - rest.size());
}

} // namespace engine
