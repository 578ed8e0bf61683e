// Reading JSON that came from outside: any nesting is safe, and a member of the wrong type reads as a missing one.
#pragma once

#include "kit/base/Namespace.h"

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

namespace cliffhop::json {

using Document = rapidjson::Document;
using Value = rapidjson::Value;

[[nodiscard]] std::optional<Document> parse(std::string_view text);

/// Null unless `object` is an object with that member.
const Value* member(const Value& object, const char* name);
std::optional<int> findInt(const Value& object, const char* name);
std::optional<std::string> findText(const Value& object, const char* name);

/// 0 and "" for what is not found.
int intOf(const Value& object, const char* name);
std::string textOf(const Value& object, const char* name);

} // namespace cliffhop::json
