// Cross-promotion: fetches the list of the maker's other apps, downloads their pictures at leisure, and offers one in
// the quit dialog or in a corner of the screen.
#pragma once

#include "engine/actions/Scheduler.h"
#include "kit/http/Transfer.h"
#include "kit/promotion/KvRecommendView.h"
#include "kit/promotion/PromotedApps.h"

namespace cliffhop {

class KvRecommendControl {
public:
    static KvRecommendControl& getInstance();

    /// The app with that id is never offered.
    void initRecommendInfos(std::string ownPackageId);
    void setViewScale(float scale);

    /// `keys`, if given, belongs to `parent` or one of its ancestors, and is off while the dialog is open.
    void showQuitRecommendLayer(Node& parent, int depth, KeyListener* keys);
    void showTriRecommend(Node& parent, int depth);
    void hideTriRecommend() { corner_->setRecommendLayerVisible(false); }

    const KvRecommendStorageInfo* getRecomInfoByID(std::string_view id) { return apps_.find(id); }
    void clearRecomInfos() { apps_.clear(); }

private:
    using App = KvRecommendStorageInfo;
    using Step = void (KvRecommendControl::*)(App&);

    void requestRecomdInfo();
    void onListReceived(TransferResult result, const std::string& reply);
    void onHandleDownloadFiles();
    void download(const App& app, App::Picture App::*picture, Step next);
    void onIconDownloaded(App& app);
    void onWidePictureDownloaded(App& app);
    void onSecondUpdate();
    void refreshCorner();

    std::string ownPackageId_;
    PromotedApps apps_;
    float viewScale_ = 1;
    Ref<KvRecommendView> corner_ = make<KvRecommendView>();
    TransferId listRequest_ = TransferId::None;
    TransferId download_ = TransferId::None;
    int ticksSinceRefresh_ = 0;
    Timer tick_;
};

} // namespace cliffhop
