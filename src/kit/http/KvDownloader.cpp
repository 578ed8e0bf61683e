/*
 * Runs downloads through a pending list of their own. A reply that comes in time is first written
 * to the writable folder, and then its outcome is passed to the caller. Time-outs are measured
 * only by the seconds handed in, so the time check has to be called regularly.
 */
#include "kit/http/KvDownloader.h"

#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "kit/http/PendingList.h"

namespace cliffhop {
namespace {

constexpr int kUntagged = 0;

// A type of its own, so that the service lookup gives downloads a list apart from the requests.
struct PendingDownloads : PendingList {};

PendingList& pending() {
    return service<PendingDownloads>();
}

TransferResult store(const HttpReply& reply, const std::string& fileName) {
    if (!reply.succeeded)
        return TransferResult::Failed;
    // The name is tested before a path is made from it; a refused name and a failed write both end
    // as NotWritten.
    const bool written = isPlainFileName(fileName) && writeFileAtomically(files().writablePath(fileName), reply.body);
    return written ? TransferResult::Ok : TransferResult::NotWritten;
}

} // namespace

TransferId KvDownloader::downloadFile(std::string url, std::string fileName, TransferCallback callback, float timeOut) {
    HttpRequest request;
    request.url = std::move(url);
    request.label = "downloader";
    return pending().start(std::move(request), kUntagged, timeOut, std::move(callback),
                           [fileName = std::move(fileName)](const HttpReply& reply, const TransferCallback& done) {
                               // The file name is passed on even after a failure, so a caller must
                               // look at the result first.
                               done(store(reply, fileName), fileName);
                           });
}

bool KvDownloader::isPending(TransferId download) {
    return pending().contains(download);
}

void KvDownloader::cancelDownload(TransferId download) {
    pending().cancel(download);
}

void KvDownloader::cancelAllDownloader() {
    pending().cancelAll();
}

void KvDownloader::checkTimeOutList(float seconds) {
    pending().advance(seconds);
}

} // namespace cliffhop
