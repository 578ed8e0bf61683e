/*
 * Evaluates the expressions inside a text. substitute cuts out each one and gives it to an
 * Evaluator, whose methods stand for one level of precedence each, from choice down to atom, and
 * call the next tighter one. They share `rest_`, the part not yet read, and consume it from the
 * front. Values travel as texts and become numbers only where an operator or function needs one.
 * Mistakes leave as std::invalid_argument.
 */
#include "bake/art/Expression.h"

#include "bake/art/Label.h"
#include "bake/art/Lettering.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

using Value = std::string;
using Arguments = std::vector<Value>;

// Every intermediate result is rounded to four decimals, so 1 / 3 * 3 gives 0.9999. Division by
// zero ends up here as infinity or NaN and throws.
Value fromNumber(double number) {
    if (!std::isfinite(number))
        throw std::invalid_argument("the result is not a finite number");
    return fmt::format("{}", std::round(number * 1e4) / 1e4 + 0.0); // Adding zero turns -0 into 0.
}

Value fromBool(bool flag) {
    return flag ? "1" : "0";
}

double textWidth(const std::string& text, const Language& language, double size) {
    double width = 0;
    for (const TextLine& line : setText(text, language, size))
        width = std::max(width, line.ink.width());
    return width;
}

// Name and argument count must both match, so min with three arguments is reported like an unknown
// function. Angles are in degrees: sin(30) gives 0.5.
Value call(const std::string& name, const Arguments& arguments, const Scope& scope) {
    constexpr double kDegree = std::numbers::pi / 180;
    const auto is = [&](std::string_view function, size_t count) {
        return name == function && arguments.size() == count;
    };
    const auto number = [&](size_t i) { return toNumber(arguments[i]); };
    if (is("min", 2))
        return fromNumber(std::min(number(0), number(1)));
    if (is("max", 2))
        return fromNumber(std::max(number(0), number(1)));
    if (is("abs", 1))
        return fromNumber(std::abs(number(0)));
    if (is("floor", 1))
        return fromNumber(std::floor(number(0)));
    if (is("ceil", 1))
        return fromNumber(std::ceil(number(0)));
    if (is("sin", 1))
        return fromNumber(std::sin(number(0) * kDegree));
    if (is("cos", 1))
        return fromNumber(std::cos(number(0) * kDegree));
    if (is("mix", 3))
        return scope.palette.mix(arguments[0], arguments[1], number(2));
    if (is("edge", 1))
        return fromNumber(usualEdge(number(0)));
    if (is("textWidth", 2))
        return fromNumber(textWidth(arguments[0], scope.language, number(1)));
    if (is("lineCount", 3))
        return std::to_string(setText(arguments[0], scope.language, number(1), number(2)).size());
    throw std::invalid_argument(fmt::format("there is no function {} of {} arguments", name, arguments.size()));
}

/// Recursive descent, evaluating as it reads.
class Evaluator {
public:
    Evaluator(std::string_view source, const Scope& scope) : rest_(source), scope_(scope) {}

    Value whole() {
        Value value = choice();
        // A valid start is not enough: "1 2" stops after the 1 and is refused for the 2.
        skipSpaces();
        if (!rest_.empty())
            throw std::invalid_argument(fmt::format("unexpected '{}'", rest_));
        return value;
    }

private:
    // Reading is evaluating, so both branches are worked out whatever the condition says. `n ? 10
    // / n : 0` therefore still throws when n is 0.
    Value choice() {
        Value condition = comparison();
        if (!take("?"))
            return condition;
        Value yes = choice();
        expect(":");
        Value no = choice();
        return isTrue(condition) ? yes : no;
    }

    // Equality compares texts. A literal 1.0 is normalised to "1", but a parameter given as "1.0"
    // keeps its spelling and does not equal 1.
    Value comparison() {
        Value left = sum();
        if (take("=="))
            return fromBool(left == sum());
        if (take("!="))
            return fromBool(left != sum());
        // Must be tried before ">", which would match its first character and leave the "="
        // behind.
        if (take(">="))
            return fromBool(toNumber(left) >= toNumber(sum()));
        if (take(">"))
            return fromBool(toNumber(left) > toNumber(sum()));
        return left;
    }

    Value sum() {
        // The loop groups from the left: 7 - 2 - 1 is 4.
        for (Value value = product();;) {
            if (take("+"))
                value = fromNumber(toNumber(value) + toNumber(product()));
            else if (take("-"))
                value = fromNumber(toNumber(value) - toNumber(product()));
            else
                return value;
        }
    }

    Value product() {
        for (Value value = factor();;) {
            // % keeps the sign of its left side, so -1 % 3 is -1.
            if (take("*"))
                value = fromNumber(toNumber(value) * toNumber(factor()));
            else if (take("/"))
                value = fromNumber(toNumber(value) / toNumber(factor()));
            else if (take("%"))
                value = fromNumber(std::fmod(toNumber(value), toNumber(factor())));
            else
                return value;
        }
    }

    Value factor() {
        if (take("-"))
            return fromNumber(-toNumber(factor()));
        if (take("!"))
            return fromBool(!isTrue(factor()));
        Value value = atom();
        // A dot after a value picks a shade of the colour it names. lookUp leaves such a name
        // unpainted for this.
        return take(".") ? scope_.palette.shade(value, word()) : value;
    }

    Value atom() {
        if (take("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        if (take("'")) {
            // Spaces inside the quotes are kept. There is no escape, so a text cannot contain a
            // quote.
            Value text = takeWhile([](char c) { return c != '\''; });
            expect("'");
            return text;
        }
        // This takes "1.2.3" as a whole, and toNumber then refuses it.
        if (const Value digits = takeWhile([](unsigned char c) { return std::isdigit(c) || c == '.'; });
            !digits.empty())
            return fromNumber(toNumber(digits));
        const std::string name = word();
        // Even when it finds no bracket, take has skipped the spaces, so lookUp sees a following
        // dot at once.
        return take("(") ? call(name, arguments(), scope_) : lookUp(name);
    }

    Arguments arguments() {
        // At least one argument is required; empty brackets fail in word.
        Arguments values{choice()};
        while (take(","))
            values.push_back(choice());
        expect(")");
        return values;
    }

    // Parameters come first, so one can hide `language` or a palette colour of the same name. A
    // colour gives its paint, unless a dot follows: then its name is returned, for shade to work
    // on.
    Value lookUp(const std::string& name) const {
        if (const auto found = scope_.parameters.find(name); found != scope_.parameters.end())
            return found->second;
        if (name == "language")
            return Value(scope_.language.code);
        if (scope_.palette.has(name))
            return rest_.starts_with('.') ? name : scope_.palette.paint(name);
        throw std::invalid_argument(fmt::format("the parameter '{}' has no value", name));
    }

    std::string word() {
        std::string name = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (name.empty())
            throw std::invalid_argument(fmt::format("expected a value at '{}'", rest_));
        return name;
    }

    std::string takeWhile(auto accepts) {
        std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, accepts));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void skipSpaces() {
        takeWhile([](unsigned char c) { return std::isspace(c); });
    }

    bool take(std::string_view token) {
        skipSpaces();
        const bool found = rest_.starts_with(token);
        rest_.remove_prefix(found ? token.size() : 0);
        return found;
    }

    void expect(std::string_view token) {
        if (!take(token))
            throw std::invalid_argument(fmt::format("expected '{}' at '{}'", token, rest_));
    }

    // A view into the caller's text, which must outlive the Evaluator.
    std::string_view rest_;
    const Scope& scope_;
};

} // namespace

std::string substitute(std::string_view text, const Scope& scope) {
    std::string result;
    for (size_t open = text.find("{{"); open != text.npos; open = text.find("{{")) {
        // The first }} closes the expression, even one inside quotes.
        const size_t close = text.find("}}", open);
        if (close == text.npos)
            throw std::invalid_argument("a {{ is not closed");
        result += text.substr(0, open);
        result += Evaluator(text.substr(open + 2, close - open - 2), scope).whole();
        // Going on behind the closing braces means that a value is not searched for {{ again.
        // "a{{1 + 2}}b" becomes "a3b".
        text.remove_prefix(close + 2);
    }
    return result.append(text);
}

// The whole text must be the number: an empty one, surrounding spaces or a unit all throw.
double toNumber(const std::string& value) {
    double number = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (error != std::errc() || stop != end)
        throw std::invalid_argument(fmt::format("'{}' is not a number", value));
    return number;
}

} // namespace bake
