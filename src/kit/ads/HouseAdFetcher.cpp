/*
 * Turns a link into a house ad with a local picture, in up to two transfers. The reply to the
 * request names the ad; if the cache has its picture, the ad is handed on at once, otherwise after
 * a download that also enters it in the cache. One request and one download can be pending at a
 * time, each under its own id.
 */
#include "kit/ads/HouseAdFetcher.h"

#include "kit/ads/AdPictureCache.h"
#include "kit/base/CachedPicture.h"
#include "kit/base/Xml.h"
#include "kit/http/KvDownloader.h"
#include "kit/http/KvNetwork.h"

namespace cliffhop {

bool HouseAdFetcher::isRequesting() const {
    return KvNetwork::isPending(request_);
}

void HouseAdFetcher::request(std::string link) {
    if (isRequesting())
        return;
    // The callback holds a bare `this`, so the fetcher must still exist when the reply comes.
    const auto onReply = [this](TransferResult result, const std::string& reply) {
        if (result == TransferResult::Ok)
            parseKvAdInfo(reply);
    };
    request_ = KvNetwork::httpRequest(std::move(link), onReply, RequestTag::Background);
}

void HouseAdFetcher::parseKvAdInfo(const std::string& reply) {
    const auto document = xml::parse(reply);
    if (!document)
        return;
    const xml::Element& root = *document->RootElement();
    latest_ = {xml::childText(root, "clickurl"), xml::childText(root, "imageurl"), ""};
    // Passes a copy, so the file name filled in later does not reach latest_, whose localFile
    // stays empty.
    checkAdSetting(latest_);
}

void HouseAdFetcher::checkAdSetting(HouseAd ad) {
    const KvAdsAdStorageInfo* cached = cache_.getAdInfoByUrl(ad.imageUrl);
    if (!cached)
        return startDownloadAdImg(std::move(ad));
    ad.localFile = cached->LocalFileName;
    onReady_(ad);
}

void HouseAdFetcher::startDownloadAdImg(HouseAd ad) {
    const auto name = cachedPictureName(ad.imageUrl);
    // While one picture is downloading, another ad that needs a download is dropped, not queued.
    if (!name || KvDownloader::isPending(download_))
        return;
    ad.localFile = *name;
    // The ad travels with its download: by the time that ends, the server may have named another.
    download_ = KvDownloader::downloadFile(ad.imageUrl, *name, [this, ad](TransferResult result, const std::string&) {
        if (result != TransferResult::Ok)
            return;
        // The picture is listed before the ad is announced, so a request made from the callback
        // can already find it in the cache.
        cache_.addLocalAdInfo({ad.imageUrl, ad.localFile});
        onReady_(ad);
    });
}

} // namespace cliffhop
