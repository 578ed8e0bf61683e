/*
 * Collects members as finished JSON text: the typed methods render a value, and add() joins it to
 * what is there.
 */
#include "network/RequestBody.h"

#include <fmt/core.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace cliffhop {
namespace {

std::string quoted(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    // With the length given, a zero byte inside the text is escaped instead of ending it.
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return buffer.GetString();
}

} // namespace

RequestBody& RequestBody::number(std::string_view name, int value) {
    return add(name, std::to_string(value));
}

RequestBody& RequestBody::text(std::string_view name, std::string_view value) {
    return add(name, quoted(std::string(value)));
}

RequestBody& RequestBody::flag(std::string_view name, bool value) {
    return add(name, value ? "true" : "false");
}

RequestBody& RequestBody::add(std::string_view name, std::string_view json) {
    // The name is not escaped. A bet of 5 after another member appends ,"bet":5.
    members_ += fmt::format("{}\"{}\":{}", members_.empty() ? "" : ",", name, json);
    return *this;
}

} // namespace cliffhop
