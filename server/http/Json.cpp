/*
 * Writes outgoing JSON by joining ready-made pieces of text, and reads an incoming body once into
 * a map of typed values. On the way out, each value becomes its final text when it is built, so
 * objects and arrays only join the texts of their parts. On the way in, the constructor of Members
 * checks the body as a whole, and each getter then checks one member for its presence, kind and
 * bounds. Both kinds of failure throw a Refusal, so a caller needs no checks of its own.
 */
#include "server/http/Json.h"

#include "server/Refusal.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace server {
namespace {

// In bytes, 65,536 in all, and checked before the parser sees the body.
constexpr std::size_t kLongestBody = 64 << 10;

[[noreturn]] void refuse(const std::string& member) {
    throw Refusal(Error::BadRequest, member + " is missing or not valid");
}

} // namespace

Json::Json(int number) : text_(std::to_string(number)) {}

Json::Json(const std::string& text) {
    rapidjson::StringBuffer buffer;
    // The writer adds the quotes and escapes control characters, a zero byte among them, so the C
    // string read back below is not cut short.
    rapidjson::Writer<rapidjson::StringBuffer>(buffer).String(text.data(), text.size());
    text_ = buffer.GetString();
}

// An empty text_ means that no member has been written yet, so the first gets no comma: a and b
// with values 1 and 2 give {"a":1,"b":2}, and no members give {}. Duplicate names are not looked
// for.
Json Json::object(std::initializer_list<std::pair<const char*, Json>> members) {
    Json json;
    for (const auto& [name, value] : members)
        json.text_ += (json.text_.empty() ? "" : ",") + Json(name).text_ + ":" + value.text_;
    json.text_ = "{" + json.text_ + "}";
    return json;
}

Json Json::array(const std::vector<Json>& elements) {
    Json json;
    for (const Json& element : elements)
        json.text_ += (json.text_.empty() ? "" : ",") + element.text_;
    json.text_ = "[" + json.text_ + "]";
    return json;
}

Members::Members(const std::string& body) {
    require(body.size() <= kLongestBody, Error::BadRequest, "the body is too long");
    rapidjson::Document document;
    // The iterative parser keeps nesting off the call stack, which a body of many thousand opening
    // brackets could otherwise exhaust. Checking the encoding here is what lets text() promise
    // UTF-8.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(body.data(), body.size());
    require(!document.HasParseError() && document.IsObject(), Error::BadRequest, "the body is not a JSON object");

    for (const auto& member : document.GetObject()) {
        const std::string name(member.name.GetString(), member.name.GetStringLength());
        // Other kinds, such as null, fractions, nested values and integers beyond 32 bits, are
        // passed over, and count as missing if a getter asks for them. Of members with the same
        // name, the last of a kept kind wins.
        if (member.value.IsInt())
            values_[name] = member.value.GetInt();
        else if (member.value.IsBool())
            values_[name] = member.value.GetBool();
        else if (member.value.IsString())
            values_[name] = std::string(member.value.GetString(), member.value.GetStringLength());
    }
}

template <typename Value>
const Value& Members::get(const std::string& name) const {
    const auto found = values_.find(name);
    // The kind must match exactly: a number sent as "5" is refused where an int is asked for. The
    // reference returned points into values_ and lives no longer than this object.
    if (found == values_.end() || !std::holds_alternative<Value>(found->second))
        refuse(name);
    return std::get<Value>(found->second);
}

int Members::number(const std::string& name, int lowest, int highest) const {
    const int number = get<int>(name);
    if (number < lowest || number > highest)
        refuse(name);
    return number;
}

bool Members::flag(const std::string& name) const {
    return get<bool>(name);
}

const std::string& Members::text(const std::string& name, std::size_t longest) const {
    const std::string& text = get<std::string>(name);
    // Bytes are compared unsigned, since those of multi-byte UTF-8 characters could otherwise be
    // negative and pass for control characters.
    if (text.size() > longest || std::ranges::any_of(text, [](unsigned char byte) { return byte < ' '; }))
        refuse(name);
    return text;
}

} // namespace server
