// The ad settings: which ad networks there are, their sizes, and how often each gets the banner.
#pragma once

#include "kit/base/Namespace.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace cliffhop {

/// The network whose ads the kit fetches and shows itself. The others are the platform's.
constexpr std::string_view kHouseNetwork = "KvAd";

struct KvAdsSize {
    std::string WH; ///< Its name, such as "480_80".
    int Width = 0;
    int Height = 0;
    std::string AppID;
    std::string SecondaryID;
    bool IsFullScreen = false;
};

/// An ad network.
struct AdTypeDesc {
    std::string AdName;
    std::string Server; ///< The start of its requests' links.
    std::vector<KvAdsSize> sizes;

    /// The first of 480 × 80, by its numbers or by its name; else null.
    const KvAdsSize* bannerSize() const;
};

struct KvAdsProbabilities {
    int Probability = 0; ///< A weight among those of its culture.
    std::string AdType;
    std::string AlternateAdType;
};

struct KvAdsCulture {
    std::string CultureName;
    int FullScreenProbability = 0;
    std::vector<KvAdsProbabilities> entries;

    std::int64_t getTotalProb() const;
    /// Draws an entry by weight; null when there is no weight.
    const KvAdsProbabilities* getRandomProb() const;
};

struct AdSettings {
    // Seconds.
    float refreshInterval = 60;
    float intervalAfterFailed = 60;
    float fullScreenWait = 5;

    std::vector<AdTypeDesc> networks;
    std::vector<KvAdsCulture> cultures;

    /// Of the house network.
    std::string fullScreenServer;
    std::vector<KvAdsSize> fullScreenSizes;

    std::string pubCenterBannerId;
    std::string pubCenterUnitId;

    /// What holds until settings have been downloaded. It has no full-screen sizes to ask for.
    static AdSettings getDefaultAdConfig();
    static AdSettings parseAdsConfig(const tinyxml2::XMLElement& root);

    /// The one named "default", else the last; null when there is none.
    const KvAdsCulture* currentCulture() const;
    const AdTypeDesc* getADTypeDescByName(std::string_view name) const;
    const KvAdsSize* getRandomFullScreenAdSize() const;
};

} // namespace cliffhop
