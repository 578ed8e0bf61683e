/*
 * Keeps an entry for each open transfer and settles the race between reply, time-out and
 * cancelling: whoever removes the entry first wins. Replies look theirs up by id, since entries
 * move within the vector.
 */
#include "kit/http/PendingList.h"

#include <algorithm>

namespace cliffhop {

TransferId PendingList::start(HttpRequest request, int tag, float timeOut, TransferCallback callback,
                              Conclusion conclude) {
    // Counted up before use, so the first id is 1 and 0 stays free for None.
    const TransferId id{++serial_};
    entries_.push_back({id, tag, timeOut, 0, std::move(callback)});
    // The closure holds `this`, so the list must outlive its transfers.
    http().send(std::move(request), [this, id, conclude = std::move(conclude)](const HttpReply& reply) {
        if (const auto entry = std::ranges::find(entries_, id, &Entry::id); entry != entries_.end())
            conclude(reply, take(entry));
    });
    return id;
}

bool PendingList::contains(TransferId id) const {
    return std::ranges::find(entries_, id, &Entry::id) != entries_.end();
}

void PendingList::cancel(TransferId id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

void PendingList::cancelTagged(int tag) {
    std::erase_if(entries_, [tag](const Entry& entry) { return entry.tag == tag; });
}

void PendingList::advance(float seconds) {
    auto expired = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        entry->elapsed += seconds;
        // With two entries due at once, the later one is taken now and the earlier one at the next
        // call.
        if (entry->elapsed >= entry->timeOut)
            expired = entry;
    }
    // Called after the loop, because the callback may change entries_ and invalidate its
    // iterators.
    if (expired != entries_.end())
        take(expired)(TransferResult::TimedOut, {});
}

/// Always callable, also for a caller that did not want to hear back.
TransferCallback PendingList::take(std::vector<Entry>::iterator entry) {
    // Moved out first, as erasing destroys the entry.
    TransferCallback callback = std::move(entry->callback);
    entries_.erase(entry);
    return callback ? callback : [](TransferResult, const std::string&) {};
}

} // namespace cliffhop
