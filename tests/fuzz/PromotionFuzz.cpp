// The promotion list as the server sends it: taken in, trimmed, saved, read back and drawn from.
#include "FuzzEngine.h"

#include "kit/promotion/PromotedApps.h"

using namespace cliffhop;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::shared<fuzz::Engine>();
    PromotedApps apps;
    apps.load();
    if (!apps.merge(fuzz::textOf(data, size)))
        return 0;
    apps.checkRecomLocalStorageFiles();
    apps.save();
    apps.load();
    if (const KvRecommendStorageInfo* next = apps.nextToDownload())
        (void)apps.pickExcept(next->id);
    (void)apps.pickExcept("");
    return 0;
}
