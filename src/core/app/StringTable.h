// The texts of the current language: "Rc" holds the interface's, "St" the loading screen's tips.
// A change of language is noticed by the next look-up.
#pragma once

#include "core/base/Codes.h"
#include "core/base/Format.h"

#include <map>
#include <string>
#include <string_view>

namespace cliffhop {

class StringTable {
public:
    static StringTable& getInstance();
    StringTable();

    /// Empty, and reported as missing, when the language has no such key.
    std::string getRC(std::string_view key);
    std::string getString(std::string_view key);
    /// One of the tips, or nothing when there are none.
    std::string getRandomString();

    /// A file that cannot be read leaves its dictionary as it was.
    void reloadRsFiles();

    Language getCurLanguage() const { return language_; }
    void setCurLanguage(Language language) { language_ = language; }

private:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    void followLanguage();
    static void load(std::string_view file, Dictionary& dictionary);

    Language language_;
    Dictionary texts_;
    Dictionary tips_;
};

/// The interface text of a key.
std::string tr(std::string_view key);

/// The same, with its %d and %s filled in.
template <class First, class... Rest>
std::string tr(std::string_view key, const First& first, const Rest&... rest) {
    return formatText(tr(key), first, rest...);
}

/// What a language's files are called.
struct LanguageFiles {
    std::string_view texts;
    std::string_view tips;
    std::string_view picture; ///< A pattern for the picture's name, as `sheet` is for a sheet's.
    std::string_view sheet;
};

const LanguageFiles& filesOf(Language language);

/// The current language's sheet: "UILanguageHome" gives "UILanguageHome_en.plist", "…_cn.plist" or "…_jp.plist".
std::string languageSheet(std::string_view baseName);

} // namespace cliffhop
