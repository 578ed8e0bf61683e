// The ad server's replies. The first byte chooses: the ad settings, taken in and then drawn from as the banner and
// the full-screen ad are; or a house ad, fetched from a real HTTP server on loopback with its picture.
#include "FuzzEngine.h"

#include "kit/ads/AdPictureCache.h"
#include "kit/ads/AdSettings.h"
#include "kit/ads/HouseAdFetcher.h"
#include "kit/base/Xml.h"
#include "support/LoopbackServer.h"

#include <cstdio>
#include <cstdlib>

using namespace cliffhop;

namespace {

struct HouseAds : fuzz::Engine {
    HouseAds() { cache.loadLocalAdInfos(); }

    support::LoopbackServer server;
    AdPictureCache cache;
    HouseAdFetcher fetcher{cache, [](const HouseAd&) {}};
};

void drawFrom(const AdSettings& settings) {
    for (int draw = 0; draw < 8; ++draw) {
        if (const KvAdsCulture* culture = settings.currentCulture()) {
            if (const KvAdsProbabilities* entry = culture->getRandomProb()) {
                for (const std::string& name : {entry->AdType, entry->AlternateAdType}) {
                    if (const AdTypeDesc* network = settings.getADTypeDescByName(name))
                        (void)network->bannerSize();
                }
            }
        }
        (void)settings.getRandomFullScreenAdSize();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return -1;
    const std::string_view rest = fuzz::textOf(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        if (const auto document = xml::parse(rest))
            drawFrom(AdSettings::parseAdsConfig(*document->RootElement()));
        return 0;
    }

    HouseAds& ads = fuzz::shared<HouseAds>();
    ads.server.reply("/", std::string(rest));
    ads.fetcher.request(ads.server.url("/AdvertiseInterface/request"));
    if (!ads.runUntil([&] { return !ads.fetcher.isRequesting(); }, 30)) {
        std::fputs("a house ad's reply never arrived\n", stderr);
        std::abort();
    }
    // A picture that it names may be on its way; it arrives, or fails, within a few frames on loopback.
    ads.runFrames(3);
    return 0;
}
