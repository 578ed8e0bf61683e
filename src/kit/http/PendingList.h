// The transfers that are under way, oldest first. Leaving the list is what ends a transfer: a reply that no longer
// finds its entry is dropped, and a callback runs only after its entry has left.
#pragma once

#include "engine/net/HttpClient.h"
#include "kit/http/Transfer.h"

#include <vector>

namespace cliffhop {

class PendingList {
public:
    using Conclusion = std::function<void(const HttpReply& reply, const TransferCallback& callback)>;

    /// Sends the request. `conclude` turns a reply that comes in time into the one call of `callback`.
    TransferId start(HttpRequest request, int tag, float timeOut, TransferCallback callback, Conclusion conclude);

    bool contains(TransferId id) const;
    void cancel(TransferId id);
    void cancelTagged(int tag);
    void cancelAll() { entries_.clear(); }

    /// Of those that have now waited long enough, the latest times out; the others follow, one with each call.
    void advance(float seconds);

private:
    struct Entry {
        TransferId id;
        int tag;
        float timeOut;
        float elapsed;
        TransferCallback callback;
    };

    TransferCallback take(std::vector<Entry>::iterator entry);

    std::vector<Entry> entries_;
    std::uint64_t serial_ = 0;
};

} // namespace cliffhop
