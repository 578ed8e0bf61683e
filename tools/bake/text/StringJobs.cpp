#include "bake/text/StringJobs.h"

#include "bake/Lists.h"
#include "bake/Sources.h"
#include "bake/Xml.h"

#include <fmt/format.h>

namespace bake {
namespace {

/// The conversions of a printf format, in order: "ds" for "%02d of %s". A lone percent sign, as in "5% off", is none.
std::string formatArguments(std::string_view text) {
    constexpr std::string_view kConversions = "diufgsxXc";
    std::string arguments;
    for (size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        at = text.find_first_not_of("0123456789.+-l", at + 1);
        if (at == text.npos)
            break;
        if (kConversions.find(text[at]) != text.npos)
            arguments += text[at];
    }
    return arguments;
}

Job tableJob(const std::string& name, const std::vector<fs::path>& lists) {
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
    jobs.push_back(tableJob("Rc", textLists(content)));
    jobs.push_back(tableJob("St", tipLists(content)));
}

} // namespace bake
