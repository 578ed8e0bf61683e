/*
 * Copies a pattern to the result character by character and swaps each placeholder for its
 * argument. takePlaceholder() parses what follows a %, fill() turns the argument into text and
 * pads it, and fillPattern() decides which argument is meant. The parsing helpers consume their
 * text from the front, so the order of the calls is the grammar: position, flags, width,
 * precision, length, letter.
 */
#include "core/base/Format.h"

#include "kit/base/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace cliffhop {
namespace {

/// Bounds what a pattern can make us allocate.
constexpr int kMaxWidth = 64;

/// What stands between a % and its letter.
struct Placeholder {
    int position = 0; ///< From 1; 0 takes the next argument.
    bool leftAligned = false;
    bool zeroPadded = false;
    bool plusSign = false;
    int width = 0;
    std::optional<int> precision;
    char letter = 0;
};

/// Removes the leading run of `characters` from `text` and returns it.
std::string_view takeRun(std::string_view& text, std::string_view characters) {
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

int takeNumber(std::string_view& text) {
    // Positions, widths and precisions all pass through here, so "%200d" is padded to 64.
    return std::min(toInt(takeRun(text, "0123456789")), kMaxWidth);
}

bool take(std::string_view& text, char character) {
    const bool found = text.starts_with(character);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

/// Reads the placeholder that follows a %. Without one `pattern` stays as it is.
std::optional<Placeholder> takePlaceholder(std::string_view& pattern) {
    Placeholder placeholder;
    std::string_view rest = pattern;
    // Digits are a position only if a $ follows. In "%2$d" the 2 is one; in "%05d" there is no $,
    // so reading starts over and the 0 can count as a flag.
    if (const int position = takeNumber(rest); take(rest, '$'))
        placeholder.position = position;
    else
        rest = pattern;

    for (const char flag : takeRun(rest, "-0+")) {
        placeholder.leftAligned |= flag == '-';
        placeholder.zeroPadded |= flag == '0';
        placeholder.plusSign |= flag == '+';
    }
    placeholder.width = takeNumber(rest);
    if (take(rest, '.'))
        placeholder.precision = takeNumber(rest);
    // Length modifiers mean nothing here, since the argument carries its own type.
    takeRun(rest, "lh");

    // The letter has to come right here; at the end of the text the search gives npos, which is
    // refused too.
    if (rest.find_first_of("diufs") != 0)
        return std::nullopt;
    placeholder.letter = rest.front();
    // The caller's text moves on only after a full match, so a refused placeholder can still be
    // copied as plain text.
    pattern = rest.substr(1);
    return placeholder;
}

// Only for numbers: std::get would throw on a text, which fill() therefore handles itself.
std::string numberText(const Placeholder& placeholder, const FormatArgument& argument) {
    const auto* integer = std::get_if<std::int64_t>(&argument.value);
    const double number = integer ? static_cast<double>(*integer) : std::get<double>(argument.value);
    // The precision counts for this letter alone. An integer 3 under "%.2f" gives "3.00".
    if (placeholder.letter == 'f')
        return fmt::format("{:.{}f}", number, placeholder.precision.value_or(6));
    if (placeholder.letter == 's' && !integer)
        return fmt::format("{:g}", number);
    // Integers skip the double, which could not hold the largest ones exactly.
    return std::to_string(integer ? *integer : truncateToInt(number));
}

std::string fill(const Placeholder& placeholder, const FormatArgument& argument) {
    const auto* given = std::get_if<std::string_view>(&argument.value);
    std::string text = given ? std::string(*given) : numberText(placeholder, argument);
    if (!given && placeholder.plusSign && !text.starts_with('-'))
        text.insert(0, 1, '+');

    const auto width = static_cast<std::size_t>(placeholder.width);
    // Taking the smaller size first keeps the unsigned difference from wrapping: width 5 with 8
    // characters gives 0.
    const std::size_t padding = width - std::min(width, text.size());
    if (placeholder.leftAligned)
        return text.append(padding, ' ');
    if (placeholder.zeroPadded && !given)
        return text.insert(text.find_first_not_of("+-"), padding, '0');
    return text.insert(0, padding, ' ');
}

} // namespace

std::string fillPattern(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    std::size_t next = 0;
    while (!pattern.empty()) {
        if (!take(pattern, '%')) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else if (const auto placeholder = takePlaceholder(pattern)) {
            // Placeholders with a position do not advance `next`, so "%2$s %s" with "a" and "b"
            // gives "b a".
            const std::size_t index = placeholder->position > 0 ? placeholder->position - 1 : next++;
            if (index < arguments.size())
                text += fill(*placeholder, arguments[index]);
        } else {
            // Swallows the second half of "%%". After a lone % it takes nothing and the text
            // behind it is copied as it stands.
            take(pattern, '%');
            text += '%';
        }
    }
    return text;
}

} // namespace cliffhop
