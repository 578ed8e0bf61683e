// HTTP requests with a tag and a time-out. Each calls back exactly once, in a later frame, unless it is cancelled.
// A callback may start and cancel others. Main thread only.
#pragma once

#include "kit/http/Transfer.h"

#include <string>
#include <vector>

namespace cliffhop {

/// Whose request it is, so that a screen can cancel its own as it leaves.
enum class RequestTag { Background = 101, WebService = 102, Exchange = 103 };

class KvNetwork {
public:
    /// A GET. The callback's text is the reply body, or empty after a failure.
    static TransferId httpRequest(std::string url, TransferCallback callback, RequestTag tag,
                                  float timeOut = kRequestTimeOut);
    static TransferId httpRequestPOST(std::string url, std::string body, TransferCallback callback,
                                      std::vector<std::string> headers, RequestTag tag,
                                      float timeOut = kRequestTimeOut);

    /// Already false while its callback runs.
    [[nodiscard]] static bool isPending(TransferId request);
    static void cancelRequestByTag(RequestTag tag);
    /// Lets `seconds` pass, and ends at most one request that has waited too long.
    static void checkTimeOutList(float seconds);
};

} // namespace cliffhop
