// A reply of the web service, taken apart without trusting any of it.
#pragma once

#include "kit/base/Json.h"
#include "kit/http/Transfer.h"
#include "network/ServiceRecords.h"

#include <string_view>

namespace cliffhop {

class ServiceReply {
public:
    ServiceReply(TransferResult transfer, std::string_view body);

    ServiceResult result() const { return result_; }
    /// JSON's null after a failure.
    const json::Value& data() const;

private:
    std::optional<json::Document> document_;
    ServiceResult result_;
};

/// Calls a copy of the callback, if there is one: the call may well put the next callback in its place.
template <class Callback, class... Args>
void answer(Callback callback, const Args&... args) {
    if (callback)
        callback(args...);
}

/// Whether a file id can stand in an address and in a saved list. The empty one can.
[[nodiscard]] bool isSafeFileId(std::string_view fileId);

/// One element of a list. A member that is missing or of another type gives 0 or "".
void readRecord(const json::Value& element, GameList& game);
void readRecord(const json::Value& element, QueryResult& result);
void readRecord(const json::Value& element, SampleGameList& sample);

} // namespace cliffhop
