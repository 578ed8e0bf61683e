#include "menus/store/ExchangeCode.h"

#include <rapidjson/document.h>

namespace cliffhop {
namespace {

/// Null when the member is absent or null.
const rapidjson::Value* given(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() || member->value.IsNull() ? nullptr : &member->value;
}

} // namespace

ExchangeReply parseExchangeReply(std::string_view json) {
    rapidjson::Document reply;
    reply.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (reply.HasParseError() || !reply.IsObject())
        return {};

    const rapidjson::Value* reward = given(reply, "image");
    if (reward && !reward->IsString())
        return {};
    if (given(reply, "ERRORCODE"))
        return {.verdict = ExchangeReply::Verdict::Refused};
    return {.verdict = ExchangeReply::Verdict::Accepted, .reward = reward ? reward->GetString() : ""};
}

void queryExchangeCode(std::string_view, std::function<void(const ExchangeReply&)> answered) {
    answered({});
}

void confirmExchangeCode(std::string_view) {}

void cancelExchangeRequests() {}

} // namespace cliffhop
