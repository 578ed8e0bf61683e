// The pictures of the latest house ads, listed in "KvAdsLocal.xml" so that each is downloaded only once.
#pragma once

#include "kit/base/Namespace.h"

#include <string>
#include <string_view>
#include <vector>

namespace cliffhop {

struct KvAdsAdStorageInfo {
    std::string AdImgUrl;
    std::string LocalFileName; ///< In the writable folder.
};

class AdPictureCache {
public:
    static constexpr std::size_t kCapacity = 20;

    void loadLocalAdInfos();
    /// Null unless the link is listed and its file is still there.
    const KvAdsAdStorageInfo* getAdInfoByUrl(std::string_view link) const;
    /// Makes room by deleting the oldest picture, and saves the list.
    void addLocalAdInfo(KvAdsAdStorageInfo picture);

private:
    void checkLocalStorageFiles();
    void saveLocalAdInfos() const;

    std::vector<KvAdsAdStorageInfo> pictures_; // Oldest first.
};

} // namespace cliffhop
