/*
 * Builds the ad settings, from a downloaded XML document or from built-in values, and answers
 * questions about them. Parsing goes through intervals, networks and cultures in turn, and copies
 * the house network's full-screen sizes and PubCenter's ids to the top level, where they can be
 * read without a search. For a banner, a caller takes the current culture, draws a weighted entry
 * from it and looks up the network by the entry's name. The pointers returned lead into the
 * vectors of the settings, so they are void once the settings are replaced.
 */
#include "kit/ads/AdSettings.h"

#include "kit/base/Deployment.h"
#include "kit/base/KvBaseManagement.h"
#include "kit/base/Numbers.h"
#include "kit/base/Xml.h"

#include <algorithm>
#include <cstdlib>

namespace cliffhop {
namespace {

constexpr const char* kPubCenter = "PubCenter";
constexpr const char* kDefaultCulture = "default";
constexpr const char* kBannerName = "480_80";
constexpr float kShortestInterval = 10;
constexpr int kFullWeight = 100;

int intAttribute(const xml::Element& element, const char* name) {
    return toInt(xml::attribute(element, name));
}

// A missing attribute leaves the value as it was, so the defaults of AdSettings stand for whatever
// the document omits.
void readSeconds(const xml::Element& element, const char* name, float& seconds) {
    if (const char* text = element.Attribute(name))
        seconds = toFloat(text);
}

void readIntervals(const xml::Element& common, AdSettings& settings) {
    readSeconds(common, "Interval", settings.refreshInterval);
    readSeconds(common, "IntervalAfterFailed", settings.intervalAfterFailed);
    readSeconds(common, "FullScreenWait", settings.fullScreenWait);
    // Only the refresh interval has a floor: a document that says 3 gets 10. It also applies when
    // the attribute is absent.
    settings.refreshInterval = std::max(settings.refreshInterval, kShortestInterval);
}

KvAdsSize readSize(const xml::Element& element) {
    return {
        .WH = xml::attribute(element, "WH"),
        .Width = intAttribute(element, "Width"),
        .Height = intAttribute(element, "Height"),
        .AppID = xml::attribute(element, "AppID"),
        .SecondaryID = xml::attribute(element, "SecondaryID"),
        .IsFullScreen = xml::attribute(element, "IsFullScreen") == "true",
    };
}

// Width and height must both be large enough, so 480 × 800 counts but 800 × 480 does not, unless
// it is flagged.
bool fillsTheScreen(const KvAdsSize& size) {
    return size.IsFullScreen || (size.Width >= 480 && size.Height >= 800);
}

void readNetwork(const xml::Element& element, AdSettings& settings) {
    // The reference stays good because nothing else is added to the networks while this one is
    // read.
    AdTypeDesc& network = settings.networks.emplace_back();
    network.AdName = xml::attribute(element, "Name");
    network.Server = xml::attribute(element, "Server");
    // If the house network is listed twice, the last server wins, while the full-screen sizes of
    // both are collected.
    if (network.AdName == kHouseNetwork)
        settings.fullScreenServer = network.Server;

    for (const xml::Element* child : xml::children(element)) {
        // This reference is good only until the next size is added, which may move the vector. The
        // lists below therefore take copies.
        const KvAdsSize& size = network.sizes.emplace_back(readSize(*child));
        if (network.AdName == kHouseNetwork && fillsTheScreen(size))
            settings.fullScreenSizes.push_back(size);
        if (network.AdName == kPubCenter && size.WH == kBannerName) {
            settings.pubCenterBannerId = size.AppID;
            settings.pubCenterUnitId = size.SecondaryID;
        }
    }
}

/// House ads get whatever share a culture that does not mention them leaves over.
void fillUpWithHouseAds(KvAdsCulture& culture) {
    // Entries of 70 and 20 leave 10, which becomes the weight of a house entry. Nothing is added
    // when the sum is 100 or more, or when the house network is listed already, even with a weight
    // of 0.
    const std::int64_t rest = kFullWeight - culture.getTotalProb();
    if (rest > 0 && std::ranges::count(culture.entries, kHouseNetwork, &KvAdsProbabilities::AdType) == 0) {
        const std::string house(kHouseNetwork);
        culture.entries.push_back({truncateToInt(static_cast<double>(rest)), house, house});
    }
}

KvAdsCulture readCulture(const xml::Element& element) {
    KvAdsCulture culture{xml::attribute(element, "CultureName"), intAttribute(element, "FullScreenProbability"), {}};
    for (const xml::Element* entry : xml::children(element)) {
        culture.entries.push_back({intAttribute(*entry, "Probability"), xml::attribute(*entry, "AdType"),
                                   xml::attribute(*entry, "AlternateAdType")});
    }
    fillUpWithHouseAds(culture);
    return culture;
}

} // namespace

const KvAdsSize* AdTypeDesc::bannerSize() const {
    const auto found = std::ranges::find_if(sizes, [](const KvAdsSize& size) {
        return (size.Width == 480 && size.Height == 80) || size.WH == kBannerName;
    });
    return found != sizes.end() ? &*found : nullptr;
}

// Summed in 64 bits, since the weights come from a document and a few large ones would overflow an
// int.
std::int64_t KvAdsCulture::getTotalProb() const {
    std::int64_t total = 0;
    for (const KvAdsProbabilities& entry : entries)
        total += entry.Probability;
    return total;
}

const KvAdsProbabilities* KvAdsCulture::getRandomProb() const {
    const std::int64_t total = getTotalProb();
    // Guards the remainder below against a division by zero, and covers a culture without entries.
    if (total <= 0)
        return nullptr;
    // Each entry owns a stretch as long as its weight. With weights of 70 and 30, a draw of 75 is
    // not below 70, so 70 comes off and the remaining 5 falls to the second entry. As the draw is
    // below the sum, an entry is found before the loop ends.
    std::int64_t draw = lrand48() % total;
    for (const KvAdsProbabilities& entry : entries) {
        if (draw < entry.Probability)
            return &entry;
        draw -= entry.Probability;
    }
    return nullptr;
}

AdSettings AdSettings::getDefaultAdConfig() {
    const KvBaseManagement& kit = KvBaseManagement::getInstance();
    const std::string house(kHouseNetwork);
    const KvAdsSize houseBanner{kBannerName, 480, 80, "", "", false};
    const KvAdsSize pubCenterBanner{kBannerName, 480, 80, kit.getPubCenterAppID(), kit.getPubCenterUnitID(), false};
    const auto fullScreen = [](const char* name) { return KvAdsSize{name, 480, 800, "", "", true}; };

    AdSettings settings;
    // The link already has its question mark and first field, because adLink() appends the others
    // with ampersands.
    settings.fullScreenServer = deployment().houseAdUrl + "//AdvertiseInterface/request?a=" + kit.getAdSettingKey();
    settings.pubCenterBannerId = pubCenterBanner.AppID;
    settings.pubCenterUnitId = pubCenterBanner.SecondaryID;
    settings.networks = {
        {house,
         settings.fullScreenServer,
         {houseBanner, fullScreen("360_180"), fullScreen("361_180"), fullScreen("362_180")}},
        {kPubCenter, "", {pubCenterBanner}},
    };
    settings.cultures = {{kDefaultCulture, 30, {{70, kPubCenter, "Admob"}, {30, house, kPubCenter}}}};
    return settings;
}

AdSettings AdSettings::parseAdsConfig(const xml::Element& root) {
    AdSettings settings;
    // Blocks of the same name add up: a later Common overrides the intervals of an earlier one,
    // while networks and cultures are appended.
    for (const xml::Element* common : xml::children(root, "Common"))
        readIntervals(*common, settings);
    for (const xml::Element* list : xml::children(root, "AdTypes")) {
        for (const xml::Element* network : xml::children(*list, "AdType"))
            readNetwork(*network, settings);
    }
    for (const xml::Element* list : xml::children(root, "CultureDescriptors")) {
        for (const xml::Element* culture : xml::children(*list))
            settings.cultures.push_back(readCulture(*culture));
    }
    return settings;
}

const KvAdsCulture* AdSettings::currentCulture() const {
    // Searching from the back makes the last of several cultures named "default" count.
    const auto named =
        std::ranges::find(cultures.rbegin(), cultures.rend(), kDefaultCulture, &KvAdsCulture::CultureName);
    if (named != cultures.rend())
        return &*named;
    return cultures.empty() ? nullptr : &cultures.back();
}

const AdTypeDesc* AdSettings::getADTypeDescByName(std::string_view name) const {
    const auto found = std::ranges::find(networks, name, &AdTypeDesc::AdName);
    return found != networks.end() ? &*found : nullptr;
}

const KvAdsSize* AdSettings::getRandomFullScreenAdSize() const {
    // The test for an empty list also keeps the remainder from dividing by zero.
    return fullScreenSizes.empty() ? nullptr : &fullScreenSizes[lrand48() % fullScreenSizes.size()];
}

} // namespace cliffhop
