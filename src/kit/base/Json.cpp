/*
 * Wraps RapidJSON so that bad input gives an empty result: the typed readers all look a member up
 * through member() and then check its type before reading it.
 */
#include "kit/base/Json.h"

namespace cliffhop::json {

std::optional<Document> parse(std::string_view text) {
    Document document;
    // The recursive parser would let deep nesting overflow the stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError())
        return std::nullopt;
    return document;
}

// FindMember requires an object, hence the check first. The pointer leads into the document and
// must not outlive it.
const Value* member(const Value& object, const char* name) {
    if (!object.IsObject())
        return nullptr;
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() ? &found->value : nullptr;
}

std::optional<int> findInt(const Value& object, const char* name) {
    const Value* value = member(object, name);
    // A fraction such as 3.0 or a number beyond int, such as 3000000000, also counts as not found.
    if (!value || !value->IsInt())
        return std::nullopt;
    return value->GetInt();
}

std::optional<std::string> findText(const Value& object, const char* name) {
    const Value* value = member(object, name);
    if (!value || !value->IsString())
        return std::nullopt;
    // The explicit length keeps text after an embedded zero character.
    return std::string(value->GetString(), value->GetStringLength());
}

int intOf(const Value& object, const char* name) {
    // A stored 0 looks the same as a missing member here; findInt tells them apart.
    return findInt(object, name).value_or(0);
}

std::string textOf(const Value& object, const char* name) {
    return findText(object, name).value_or("");
}

} // namespace cliffhop::json
