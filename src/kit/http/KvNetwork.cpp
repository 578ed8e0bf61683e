/*
 * Sends GET and POST requests through one shared start, which labels them, decides on logging and
 * enters them in a pending list. A reply comes back through passOnBody to the caller's callback.
 * The tag travels as a plain number, and cancelling by tag compares that same number.
 */
#include "kit/http/KvNetwork.h"

#include "engine/base/Service.h"
#include "kit/http/PendingList.h"

namespace cliffhop {
namespace {

struct PendingRequests : PendingList {};

PendingList& pending() {
    return service<PendingRequests>();
}

void passOnBody(const HttpReply& reply, const TransferCallback& callback) {
    // The body of a failed reply is dropped, so a callback can't mistake an error page for an
    // answer.
    if (reply.succeeded)
        callback(TransferResult::Ok, reply.body);
    else
        callback(TransferResult::Failed, {});
}

TransferId start(HttpRequest request, TransferCallback callback, RequestTag tag, float timeOut) {
    request.label = "my network";
    // Nobody waits for the background services, and playing without them is no fault.
    request.logsFailure = tag != RequestTag::Background;
    // passOnBody runs only for a reply that finds its entry; a time-out calls the callback
    // directly.
    return pending().start(std::move(request), static_cast<int>(tag), timeOut, std::move(callback), passOnBody);
}

} // namespace

TransferId KvNetwork::httpRequest(std::string url, TransferCallback callback, RequestTag tag, float timeOut) {
    HttpRequest request;
    request.url = std::move(url);
    return start(std::move(request), std::move(callback), tag, timeOut);
}

TransferId KvNetwork::httpRequestPOST(std::string url, std::string body, TransferCallback callback,
                                      std::vector<std::string> headers, RequestTag tag, float timeOut) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = std::move(url);
    request.headers = std::move(headers);
    request.body = std::move(body);
    return start(std::move(request), std::move(callback), tag, timeOut);
}

bool KvNetwork::isPending(TransferId request) {
    return pending().contains(request);
}

// The callbacks of the cancelled requests are dropped unheard, and their late replies find no
// entry.
void KvNetwork::cancelRequestByTag(RequestTag tag) {
    pending().cancelTagged(static_cast<int>(tag));
}

// The only clock the requests have: with the default of 20, a request ends once the calls have
// added up to 20 seconds.
void KvNetwork::checkTimeOutList(float seconds) {
    pending().advance(seconds);
}

} // namespace cliffhop
