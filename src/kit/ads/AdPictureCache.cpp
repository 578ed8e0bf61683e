/*
 * Keeps a list of picture links and their local files, in memory and in an XML file. Loading
 * replaces the list in memory; adding puts a picture at the end, trims from the front and writes
 * the list out. The order of the entries is their age, so whatever changes the list has to keep
 * it.
 */
#include "kit/ads/AdPictureCache.h"

#include "kit/base/CachedPicture.h"
#include "kit/base/Xml.h"

#include <algorithm>

namespace cliffhop {
namespace {

constexpr const char* kListFile = "KvAdsLocal.xml";
constexpr const char* kEntry = "ad_infos";

} // namespace

void AdPictureCache::loadLocalAdInfos() {
    pictures_.clear();
    if (const auto list = xml::loadOrDiscard(kListFile)) {
        for (const xml::Element* entry : xml::children(*list->RootElement(), kEntry))
            pictures_.push_back({xml::childText(*entry, "img_url"), xml::childText(*entry, "img_file")});
    }
    // The stored list may be longer than the capacity allows, so it is trimmed on loading too.
    checkLocalStorageFiles();
}

const KvAdsAdStorageInfo* AdPictureCache::getAdInfoByUrl(std::string_view link) const {
    const auto found = std::ranges::find(pictures_, link, &KvAdsAdStorageInfo::AdImgUrl);
    // The pointer leads into the vector, so it holds only until the list is next loaded or added
    // to.
    return found != pictures_.end() && hasCachedPicture(found->LocalFileName) ? &*found : nullptr;
}

void AdPictureCache::addLocalAdInfo(KvAdsAdStorageInfo picture) {
    // Listed twice, a picture would lose its file when the older entry goes.
    std::erase_if(pictures_, [&](const KvAdsAdStorageInfo& known) { return known.AdImgUrl == picture.AdImgUrl; });
    pictures_.push_back(std::move(picture));
    // Trimming comes before saving, so that the stored list does not name pictures just deleted.
    checkLocalStorageFiles();
    saveLocalAdInfos();
}

void AdPictureCache::checkLocalStorageFiles() {
    while (pictures_.size() > kCapacity) {
        // The file goes first, while the entry still holds its name. With 21 entries, one round
        // removes the oldest and leaves 20.
        removeCachedPicture(pictures_.front().LocalFileName);
        pictures_.erase(pictures_.begin());
    }
}

void AdPictureCache::saveLocalAdInfos() const {
    std::vector<xml::Record> records;
    for (const KvAdsAdStorageInfo& picture : pictures_)
        records.push_back({{"img_url", picture.AdImgUrl}, {"img_file", picture.LocalFileName}});
    xml::saveRecords(kListFile, kEntry, records);
}

} // namespace cliffhop
