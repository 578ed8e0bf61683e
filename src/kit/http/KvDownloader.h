// Downloads into the writable folder. Each calls back exactly once, in a later frame, unless it is cancelled.
// A callback may start and cancel others. Main thread only.
#pragma once

#include "kit/http/Transfer.h"

#include <string>

namespace cliffhop {

class KvDownloader {
public:
    /// An existing file is replaced by the whole new one or not at all, and a name that would leave the folder is
    /// not written. The callback's text is `fileName`, or empty after a time-out.
    static TransferId downloadFile(std::string url, std::string fileName, TransferCallback callback,
                                   float timeOut = kDownloadTimeOut);

    /// Already false while its callback runs.
    [[nodiscard]] static bool isPending(TransferId download);
    static void cancelDownload(TransferId download);
    static void cancelAllDownloader();
    /// Lets `seconds` pass, and ends at most one download that has waited too long.
    static void checkTimeOutList(float seconds);
};

} // namespace cliffhop
