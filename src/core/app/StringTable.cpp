/*
 * Looks up texts by key in two dictionaries loaded from the property lists of the current
 * language. Each look-up first compares the language of the loaded texts with that of the game
 * state and reloads both dictionaries on a difference, so nobody has to announce a change. The
 * file names of all languages come from one table, which the sheet names share.
 */
#include "core/app/StringTable.h"

#include "core/base/MyMath.h"
#include "core/save/GameStates.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/PropertyList.h"

namespace cliffhop {
namespace {

std::string textOf(const auto& dictionary, std::string_view key) {
    if (const auto found = dictionary.find(key); found != dictionary.end())
        return found->second;
    reportMissing("text", key);
    return {};
}

} // namespace

StringTable& StringTable::getInstance() {
    return service<StringTable>();
}

// The language must be set before the files are loaded, because reloadRsFiles() picks their names
// by it.
StringTable::StringTable() : language_(states().getCurLanguage()) {
    reloadRsFiles();
}

std::string StringTable::getRC(std::string_view key) {
    followLanguage();
    return textOf(texts_, key);
}

std::string StringTable::getString(std::string_view key) {
    followLanguage();
    return textOf(tips_, key);
}

std::string StringTable::getRandomString() {
    followLanguage();
    // Without this check an empty dictionary would have its end iterator dereferenced.
    if (tips_.empty())
        return {};
    // The upper bound is exclusive, so the size itself can be passed: three tips give steps of 0
    // to 2.
    return std::next(tips_.begin(), MyMath::getRandomNumber(0, static_cast<int>(tips_.size())))->second;
}

void StringTable::reloadRsFiles() {
    const LanguageFiles& names = filesOf(language_);
    load(names.texts, texts_);
    load(names.tips, tips_);
}

void StringTable::followLanguage() {
    if (language_ == states().getCurLanguage())
        return;
    language_ = states().getCurLanguage();
    reloadRsFiles();
}

void StringTable::load(std::string_view file, Dictionary& dictionary) {
    const auto list = PropertyList::load(file);
    if (!list)
        return;
    // Cleared only once the new list is there, so that keys of the former language do not linger
    // among the new ones.
    dictionary.clear();
    for (const auto& [key, value] : list->entries())
        dictionary[key] = value.text();
}

std::string tr(std::string_view key) {
    return StringTable::getInstance().getRC(key);
}

const LanguageFiles& filesOf(Language language) {
    static constexpr LanguageFiles kEnglish{"Rc.plist", "St.plist", "%s.png", "%s_en.plist"};
    static constexpr LanguageFiles kChinese{"Rc_cn.plist", "St_cn.plist", "%s_cn.png", "%s_cn.plist"};
    static constexpr LanguageFiles kJapanese{"Rc_jp.plist", "St_jp.plist", "%s_jp.png", "%s_jp.plist"};
    switch (language) {
    case Language::Chinese: return kChinese;
    case Language::Japanese: return kJapanese;
    default: return kEnglish;
    }
}

std::string languageSheet(std::string_view baseName) {
    // Asks the game state and not the table, so it follows a new language before any text is
    // looked up.
    return formatText(filesOf(states().getCurLanguage()).sheet, baseName);
}

} // namespace cliffhop
