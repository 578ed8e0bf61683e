// The client of the exchange-code service. A code is first queried, and confirmed as used once it has been accepted.
#pragma once

#include "kit/base/Namespace.h"

#include <functional>
#include <string>
#include <string_view>

namespace cliffhop {

/// In characters.
inline constexpr int kShortestExchangeCode = 10;
inline constexpr int kLongestExchangeCode = 20;

struct ExchangeReply {
    enum class Verdict { Failed, Refused, Accepted };

    Verdict verdict = Verdict::Failed;
    std::string reward; ///< An item command; an accepted code may have none.
};

ExchangeReply parseExchangeReply(std::string_view text);

void queryExchangeCode(std::string_view code, std::function<void(const ExchangeReply&)> answered);
void confirmExchangeCode(std::string_view code);
/// No callback is called after this; a confirmation that is under way still arrives.
void cancelExchangeRequests();

} // namespace cliffhop
