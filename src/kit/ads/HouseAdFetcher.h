// Gets one house ad after another: asks the ad server which, and takes its picture from the cache or downloads it.
// The banner and the full-screen ad each have one. A failure is silent; the next request tries again.
#pragma once

#include "kit/http/Transfer.h"

#include <functional>
#include <string>

namespace cliffhop {

class AdPictureCache;

struct HouseAd {
    std::string clickUrl;
    std::string imageUrl;
    std::string localFile;
};

class HouseAdFetcher {
public:
    using Callback = std::function<void(const HouseAd&)>;

    /// `onReady` hears of every ad whose picture is in the writable folder.
    HouseAdFetcher(AdPictureCache& cache, Callback onReady) : cache_(cache), onReady_(std::move(onReady)) {}

    [[nodiscard]] bool isRequesting() const;
    /// Does nothing while the last request is under way.
    void request(std::string link);
    /// The ad that the server named last. Its picture may not have arrived.
    const HouseAd& latest() const { return latest_; }

private:
    void parseKvAdInfo(const std::string& reply);
    void checkAdSetting(HouseAd ad);
    void startDownloadAdImg(HouseAd ad);

    AdPictureCache& cache_;
    Callback onReady_;
    HouseAd latest_;
    TransferId request_ = TransferId::None;
    TransferId download_ = TransferId::None;
};

} // namespace cliffhop
