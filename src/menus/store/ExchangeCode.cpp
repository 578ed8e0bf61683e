/*
 * Sends exchange codes to the service and turns its answers into a verdict and a reward. A query
 * reports back through the caller's callback, with a failed transfer and an unreadable answer both
 * ending as Failed. A confirmation is sent without a callback, so its outcome is not reported.
 */
#include "menus/store/ExchangeCode.h"

#include "core/base/Format.h"
#include "kit/base/Deployment.h"
#include "kit/base/Json.h"
#include "kit/base/KvBaseManagement.h"
#include "kit/http/KvNetwork.h"

namespace cliffhop {
namespace {

// The numbers go into the request as they are, so they must match what the service expects.
enum class Method { Query = 1, Confirm = 2 };

void send(Method method, std::string_view code, TransferCallback answered) {
    const auto encode = KvBaseManagement::URLEncode;
    const std::string query = formatText("/exchange?method=%d&appId=%s&deviceId=%s&code=%s", static_cast<int>(method),
                                         encode(KvBaseManagement::getInstance().getAppID()),
                                         encode(KvBaseManagement::getDeviceID()), encode(code));
    KvNetwork::httpRequest(deployment().exchangeUrl + query, std::move(answered), RequestTag::Exchange);
}

bool isGiven(const json::Value& object, const char* name) {
    const json::Value* value = json::member(object, name);
    return value && !value->IsNull();
}

} // namespace

// An "image" that is present but not text makes the reply Failed, even beside an ERRORCODE. A null
// member counts as absent, so {"image": null} is accepted with an empty reward.
ExchangeReply parseExchangeReply(std::string_view text) {
    const auto reply = json::parse(text);
    if (!reply || !reply->IsObject())
        return {};

    const auto reward = json::findText(*reply, "image");
    if (!reward && isGiven(*reply, "image"))
        return {};
    if (isGiven(*reply, "ERRORCODE"))
        return {.verdict = ExchangeReply::Verdict::Refused};
    return {.verdict = ExchangeReply::Verdict::Accepted, .reward = reward.value_or("")};
}

void queryExchangeCode(std::string_view code, std::function<void(const ExchangeReply&)> answered) {
    send(Method::Query, code, [answered = std::move(answered)](TransferResult result, const std::string& body) {
        answered(result == TransferResult::Ok ? parseExchangeReply(body) : ExchangeReply{});
    });
}

void confirmExchangeCode(std::string_view code) {
    send(Method::Confirm, code, nullptr);
}

void cancelExchangeRequests() {
    KvNetwork::cancelRequestByTag(RequestTag::Exchange);
}

} // namespace cliffhop
