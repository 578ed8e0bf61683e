#include "core/app/StringTable.h"

#include "core/base/MyMath.h"
#include "core/save/GameStates.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/PropertyList.h"

#include <fmt/core.h>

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
    if (tips_.empty())
        return {};
    return std::next(tips_.begin(), MyMath::getRandomNumber(0, static_cast<int>(tips_.size())))->second;
}

void StringTable::reloadRsFiles() {
    load("Rc", texts_);
    load("St", tips_);
}

void StringTable::followLanguage() {
    if (language_ == states().getCurLanguage())
        return;
    language_ = states().getCurLanguage();
    reloadRsFiles();
}

void StringTable::load(std::string_view baseName, Dictionary& dictionary) const {
    const auto list = PropertyList::load(fmt::format("{}{}.plist", baseName, languageSuffix(language_)));
    if (!list)
        return;
    dictionary.clear();
    for (const auto& [key, value] : list->entries())
        dictionary[key] = value.text();
}

std::string tr(std::string_view key) {
    return StringTable::getInstance().getRC(key);
}

std::string_view languageSuffix(Language language) {
    switch (language) {
    case Language::Chinese: return "_cn";
    case Language::Japanese: return "_jp";
    default: return "";
    }
}

std::string languageSheet(std::string_view baseName) {
    const std::string_view suffix = languageSuffix(states().getCurLanguage());
    return fmt::format("{}{}.plist", baseName, suffix.empty() ? "_en" : suffix);
}

} // namespace cliffhop
