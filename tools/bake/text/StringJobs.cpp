/*
 * Plans the jobs that merge translated string lists into one property list per language, and
 * checks the lists as they are read. planStrings sorts the lists by file name into two tables and
 * makes a job for each. The job calls readStrings, which refuses repeated keys and translations
 * whose format arguments differ from the English ones, and then writes the table for each
 * language.
 */
#include "bake/text/StringJobs.h"

#include "bake/Lists.h"
#include "bake/Sources.h"
#include "bake/Xml.h"

#include <fmt/format.h>

#include <optional>

namespace bake {
namespace {

/// The conversions of a printf format, by argument: "ds" for "%02d of %s", and for "%2$s的%1$d". A lone percent sign,
/// as in "5% off", is none, and nor is "%%". An argument that no conversion takes is a "?".
std::string formatArguments(std::string_view text) {
    constexpr std::string_view kConversions = "diufgsxXc";
    std::string arguments;
    size_t next = 0;
    for (size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] == '%') {
            ++at;
            continue;
        }
        // As the game fills them, a numbered one leaves the count of the others alone.
        std::optional<size_t> numbered;
        // Tells "%2$s" from a plain width such as "%2d": the digits must be followed by a dollar
        // sign. The 2 is kept as index 1.
        const size_t digits = text.find_first_not_of("0123456789", at + 1);
        if (digits != text.npos && digits > at + 1 && text[digits] == '$') {
            numbered = std::stoul(std::string(text.substr(at + 1, digits - at - 1))) - 1;
            at = digits;
        }
        // Skips flags, width and precision, so "%02d" and "%d" count as the same argument.
        at = text.find_first_not_of("0123456789.+-l", at + 1);
        if (at == text.npos)
            break;
        if (kConversions.find(text[at]) == text.npos)
            continue;
        const size_t argument = numbered.value_or(next);
        next += numbered ? 0 : 1;
        // Keeps an odd number in a text from growing the string without bound. It also drops
        // "%0$d", whose index wraps round to a huge value.
        if (argument > 64)
            continue;
        // Fills the gap before a numbered argument, so "%2$s" alone gives "?s".
        if (arguments.size() <= argument)
            arguments.resize(argument + 1, '?');
        arguments[argument] = text[at];
    }
    return arguments;
}

Job tableJob(const std::string& name, const std::vector<fs::path>& lists) {
    // The job outlives this call, so it holds copies of the name and the paths.
    return {"strings " + name, lists, [=](Output& out) {
                const Strings strings = readStrings(lists);
                for (const auto& language : kLanguages) {
                    std::string entries;
                    for (const auto& [key, texts] : strings)
                        entries += fmt::format("  <key>{}</key><string>{}</string>\n", escapeXml(key),
                                               escapeXml(texts[language.index]));
                    out.write(fmt::format("{}{}.plist", name, language.suffix), propertyList(entries));
                }
            }};
}

bool holdsTips(const fs::path& list) {
    return list.stem() == "tips";
}

} // namespace

std::vector<fs::path> textLists(const fs::path& content) {
    auto lists = filesBelow(content / "strings", ".toml");
    // Removes just what tipLists keeps, so each list goes into exactly one of the two tables.
    std::erase_if(lists, holdsTips);
    return lists;
}

std::vector<fs::path> tipLists(const fs::path& content) {
    auto lists = filesBelow(content / "strings", ".toml");
    std::erase_if(lists, std::not_fn(holdsTips));
    return lists;
}

Strings readStrings(const std::vector<fs::path>& lists) {
    Strings strings;
    std::map<std::string, fs::path> homes;
    for (const auto& file : lists) {
        const toml::table list = readList(file);
        for (const auto& [key, value] : entriesOf(list)) {
            // emplace leaves an existing entry alone, so home is the first file that had the key.
            if (const auto [home, fresh] = homes.emplace(key, file); !fresh)
                reject(value, fmt::format("the key '{}' is already in {}", key, home->second.filename().string()));
            const Translations& texts = strings[key] = translationsOf(value);
            for (const auto& language : kLanguages) {
                if (formatArguments(texts[language.index]) != formatArguments(texts[kEnglish.index]))
                    reject(value, fmt::format("the '{}' text takes other format arguments than the English one",
                                              language.code));
            }
        }
    }
    return strings;
}

void planStrings(const fs::path& content, Jobs& jobs) {
    // Each table is read by itself, so a key may appear once in both.
    jobs.push_back(tableJob("Rc", textLists(content)));
    jobs.push_back(tableJob("St", tipLists(content)));
}

} // namespace bake
