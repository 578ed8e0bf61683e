// Race records on their way to and from the record storage.
#include "network/RacingNetworkHelp.h"

#include "engine/files/Files.h"
#include "kit/base/Deployment.h"
#include "kit/base/KvCrypto.h"
#include "kit/http/KvDownloader.h"
#include "kit/http/KvNetwork.h"
#include "network/ServiceReply.h"

namespace cliffhop {
namespace {

bool namesARecord(std::string_view fileId) {
    // isSafeFileId() accepts an empty id, which would leave the address without a record name, so
    // emptiness is tested here.
    return !fileId.empty() && isSafeFileId(fileId);
}

ServiceResult downloadResult(TransferResult result) {
    switch (result) {
    case TransferResult::Ok: return ServiceResult::Ok;
    case TransferResult::Failed: return ServiceResult::DownloadFailed;
    case TransferResult::NotWritten: return ServiceResult::NotWritten;
    // A timeout leaves the switch and ends as the general Failed, not as DownloadFailed.
    case TransferResult::TimedOut: break;
    }
    return ServiceResult::Failed;
}

} // namespace

void RacingNetworkHelp::UploadFile(const std::string& fileId, const std::string& path, Done callback) {
    // A file that cannot be read and one with no content both end up as an empty text, and so get
    // the same answer.
    const std::string record = readFile(path).value_or("");
    if (record.empty())
        return answer(callback, ServiceResult::NothingToUpload);
    if (!namesARecord(fileId))
        return answer(callback, ServiceResult::Failed);

    // Stored only after the checks, so a refused upload does not displace the callback of one
    // under way.
    onUploaded_ = std::move(callback);
    // The proof is hashed over the record followed by the key, then posted right behind the record
    // in the same body.
    const std::string proof = KvCrypto::MD5(record + deployment().uploadKey);
    KvNetwork::httpRequestPOST(
        deployment().uploadUrl + "/v2/pebblecup/record/" + fileId, record + proof,
        [this](TransferResult result, const std::string& body) { onUploadFileCompleted(result, body); }, {},
        RequestTag::WebService);
}

void RacingNetworkHelp::onUploadFileCompleted(TransferResult result, const std::string& body) {
    // The transfer must succeed and the body must match exactly; "SUCCESS" with a trailing newline
    // counts as Failed.
    const bool stored = result == TransferResult::Ok && body == "SUCCESS";
    answer(onUploaded_, stored ? ServiceResult::Ok : ServiceResult::Failed);
}

TransferId RacingNetworkHelp::DownloadFile(const std::string& fileId, const std::string& fileName, Done callback) {
    const bool busy = KvDownloader::isPending(download_);
    if (busy || !namesARecord(fileId)) {
        // Busy takes precedence when the id is bad as well. The stored callback still belongs to
        // the running download, so the answer goes to the new one directly.
        answer(callback, busy ? ServiceResult::DownloadBusy : ServiceResult::DownloadFailed);
        return TransferId::None;
    }
    onDownloaded_ = std::move(callback);
    download_ = KvDownloader::downloadFile(
        deployment().downloadUrl + "/pebblecup/record/" + fileId, fileName,
        [this](TransferResult result, const std::string&) { onDownloadFileCallback(result); });
    return download_;
}

void RacingNetworkHelp::onDownloadFileCallback(TransferResult result) {
    // The member is emptied before the callback runs, so a callback that calls DownloadFile() can
    // store a new one without overwriting the function being executed.
    answer(std::exchange(onDownloaded_, nullptr), downloadResult(result));
}

void RacingNetworkHelp::cancelDownloadFile() {
    KvDownloader::cancelDownload(std::exchange(download_, TransferId::None));
}

} // namespace cliffhop
