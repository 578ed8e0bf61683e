// The maker's other apps, as the promotion list has named them, kept in "KvRecomInfos.xml" from one run to the next.
#pragma once

#include "kit/base/Namespace.h"

#include <string>
#include <string_view>
#include <vector>

namespace cliffhop {

struct KvRecommendStorageInfo {
    struct Picture {
        std::string url;
        std::string file; ///< In the writable folder; empty until it is downloaded.
    };

    std::string id;
    std::string name;
    Picture icon;
    Picture wide; ///< 346 × 200.
    std::string storeLink;
    bool inLatestList = false;
    bool downloaded = false;
};

/// A pointer to an app is good until the list next changes.
class PromotedApps {
public:
    /// Apps of the latest list are kept even beyond it.
    static constexpr std::size_t kCapacity = 20;

    void load();
    void save() const;
    void clear() { apps_.clear(); }

    /// Takes in the promotion list. False, and no change, when the text is not one.
    [[nodiscard]] bool merge(std::string_view reply);
    /// Forgets the oldest apps that are no longer listed, with their pictures, until the rest fit.
    void checkRecomLocalStorageFiles();

    KvRecommendStorageInfo* find(std::string_view id);
    /// The first listed app whose pictures are still to come, and can; else null.
    const KvRecommendStorageInfo* nextToDownload() const;
    /// Any app that has its pictures, but for the one named; else null.
    const KvRecommendStorageInfo* pickExcept(std::string_view id) const;

private:
    void mergeApp(KvRecommendStorageInfo listed);

    std::vector<KvRecommendStorageInfo> apps_;
};

} // namespace cliffhop
