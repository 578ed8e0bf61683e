// The exchange-code service's reply: it is accepted, refused or failed, and only an accepted one carries a reward.
#include "menus/store/ExchangeCode.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using cliffhop::ExchangeReply;
    const ExchangeReply reply = cliffhop::parseExchangeReply({reinterpret_cast<const char*>(data), size});
    if (reply.verdict != ExchangeReply::Verdict::Accepted && !reply.reward.empty()) {
        std::fputs("a reply that was not accepted carries a reward\n", stderr);
        std::abort();
    }
    return 0;
}
