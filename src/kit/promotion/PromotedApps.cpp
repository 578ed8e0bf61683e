/*
 * Keeps the apps in a vector in the order they were first seen, and fills it from a local XML
 * cache and from a JSON list. load() replaces the vector with the cache, and merge() then marks
 * the apps that the reply names and appends new ones. The clean-up and the choice of the next
 * download both go by that mark, so they belong after a merge.
 */
#include "kit/promotion/PromotedApps.h"

#include "kit/base/CachedPicture.h"
#include "kit/base/Json.h"
#include "kit/base/Numbers.h"
#include "kit/base/Xml.h"

#include <algorithm>
#include <cstdlib>

namespace cliffhop {
namespace {

constexpr const char* kCacheFile = "KvRecomInfos.xml";
constexpr const char* kEntry = "recom_info";

// The cache does not hold inLatestList, so a loaded app counts as unlisted until a merge names it.
KvRecommendStorageInfo readApp(const xml::Element& entry) {
    const auto text = [&entry](const char* name) { return xml::childText(entry, name); };
    return {
        .id = text("id"),
        .name = text("name"),
        .icon = {text("tri_img_url"), text("tri_img_file")},
        .wide = {text("rect_img_url"), text("rect_img_file")},
        .storeLink = text("recom_url"),
        .downloaded = toInt(text("state")) == 1,
    };
}

// The element names must match those in readApp(), or the field comes back without its value in
// the next run.
xml::Record recordOf(const KvRecommendStorageInfo& app) {
    return {
        {"id", app.id},
        {"name", app.name},
        {"tri_img_url", app.icon.url},
        {"tri_img_file", app.icon.file},
        {"rect_img_url", app.wide.url},
        {"rect_img_file", app.wide.file},
        {"recom_url", app.storeLink},
        {"state", app.downloaded ? "1" : "0"},
    };
}

} // namespace

void PromotedApps::load() {
    apps_.clear();
    if (const auto cache = xml::loadOrDiscard(kCacheFile)) {
        for (const xml::Element* entry : xml::children(*cache->RootElement(), kEntry))
            apps_.push_back(readApp(*entry));
    }
}

void PromotedApps::save() const {
    std::vector<xml::Record> records;
    std::ranges::transform(apps_, std::back_inserter(records), recordOf);
    xml::saveRecords(kCacheFile, kEntry, records);
}

bool PromotedApps::merge(std::string_view reply) {
    const auto document = json::parse(reply);
    const json::Value* list = document ? json::member(*document, "apps") : nullptr;
    if (!list || !list->IsArray())
        return false;
    for (const json::Value& app : list->GetArray()) {
        // An entry without an id is passed over, and the rest of the list still counts.
        if (const auto id = json::findText(app, "id")) {
            mergeApp({
                .id = *id,
                .name = json::textOf(app, "name"),
                .icon = {json::textOf(app, "icon"), ""},
                .wide = {json::textOf(app, "icon346x200"), ""},
                .storeLink = json::textOf(app, "url"),
                .inLatestList = true,
            });
        }
    }
    return true;
}

void PromotedApps::mergeApp(KvRecommendStorageInfo listed) {
    KvRecommendStorageInfo* known = find(listed.id);
    if (!known)
        return apps_.push_back(std::move(listed));

    known->inLatestList = true;
    // Any changed address, even the store link alone, clears the downloaded flag. That takes the
    // app out of pickExcept() and makes it a candidate for nextToDownload() again.
    if (known->storeLink != listed.storeLink || known->icon.url != listed.icon.url ||
        known->wide.url != listed.wide.url) {
        known->storeLink = listed.storeLink;
        known->icon.url = listed.icon.url;
        known->wide.url = listed.wide.url;
        known->downloaded = false;
    }
}

void PromotedApps::checkRecomLocalStorageFiles() {
    // The loop stops as soon as the list fits. With 22 apps of which the first, third and fourth
    // are unlisted, the first and third go and the fourth stays. The iterator advances either by
    // hand or through erase(), which returns the next element.
    for (auto app = apps_.begin(); app != apps_.end() && apps_.size() > kCapacity;) {
        if (app->inLatestList) {
            ++app;
            continue;
        }
        removeCachedPicture(app->icon.file);
        removeCachedPicture(app->wide.file);
        app = apps_.erase(app);
    }
}

KvRecommendStorageInfo* PromotedApps::find(std::string_view id) {
    const auto found = std::ranges::find(apps_, id, &KvRecommendStorageInfo::id);
    return found != apps_.end() ? &*found : nullptr;
}

const KvRecommendStorageInfo* PromotedApps::nextToDownload() const {
    const auto found = std::ranges::find_if(apps_, [](const KvRecommendStorageInfo& app) {
        // Both addresses must yield a cache name. An app that can never be fetched would otherwise
        // be found first each time and hold up those behind it.
        return app.inLatestList && !app.downloaded && cachedPictureName(app.icon.url) &&
               cachedPictureName(app.wide.url);
    });
    return found != apps_.end() ? &*found : nullptr;
}

const KvRecommendStorageInfo* PromotedApps::pickExcept(std::string_view id) const {
    std::vector<const KvRecommendStorageInfo*> candidates;
    for (const KvRecommendStorageInfo& app : apps_) {
        if (app.downloaded && app.id != id)
            candidates.push_back(&app);
    }
    // The test for an empty list also keeps the remainder from dividing by zero.
    return candidates.empty() ? nullptr : candidates[lrand48() % candidates.size()];
}

} // namespace cliffhop
