/*
 * Keeps a list of promoted apps up to date and feeds it to two views, the corner and the quit
 * dialog. The list is loaded from storage, then merged with one fetched from the web; missing
 * pictures are downloaded app by app, first the icon, then the wide picture. A tick each second
 * drives the corner and, at longer intervals, a new choice of app and the next download.
 */
#include "kit/promotion/KvRecommendControl.h"

#include "engine/base/Service.h"
#include "kit/base/CachedPicture.h"
#include "kit/base/Deployment.h"
#include "kit/http/KvDownloader.h"
#include "kit/http/KvNetwork.h"
#include "kit/promotion/KvQuitRecommend.h"

namespace cliffhop {
namespace {

constexpr int kRefreshPeriod = 60;

} // namespace

KvRecommendControl& KvRecommendControl::getInstance() {
    return service<KvRecommendControl>();
}

void KvRecommendControl::initRecommendInfos(std::string ownPackageId) {
    // Set before the first refresh, since the choice of app leaves out this package.
    ownPackageId_ = std::move(ownPackageId);
    apps_.load();
    // Shows a stored app at once, without waiting for the reply to the request below.
    refreshCorner();
    requestRecomdInfo();
    ticksSinceRefresh_ = 0;
    // A repeated call keeps the running timer instead of starting another.
    if (!tick_.isRunning())
        tick_.start(1, [this](float) { onSecondUpdate(); });
}

void KvRecommendControl::setViewScale(float scale) {
    // Remembered for quit dialogs, which are made anew each time; the corner is told directly.
    viewScale_ = scale;
    corner_->setViewScale(scale);
}

void KvRecommendControl::showQuitRecommendLayer(Node& parent, int depth, KeyListener* keys) {
    const App* app = apps_.pickExcept(ownPackageId_);
    KvQuitRecommend* dialog = parent.add(KvQuitRecommend::createQuitLayer(keys), depth);
    // Without an app, the empty texts make the dialog fall back to its default picture.
    dialog->showSceneLayer(app ? app->wide.file : "", app ? app->storeLink : "", viewScale_);
}

void KvRecommendControl::showTriRecommend(Node& parent, int depth) {
    parent.add(corner_, depth)->setRecommendLayerVisible(true);
}

void KvRecommendControl::requestRecomdInfo() {
    if (KvNetwork::isPending(listRequest_))
        return;
    listRequest_ =
        KvNetwork::httpRequest(deployment().promotionUrl + "/recommend/more_android.json",
                               std::bind_front(&KvRecommendControl::onListReceived, this), RequestTag::Background);
}

void KvRecommendControl::onListReceived(TransferResult result, const std::string& reply) {
    // A failed request or a reply that can't be merged starts no download.
    if (result != TransferResult::Ok || !apps_.merge(reply))
        return;
    apps_.checkRecomLocalStorageFiles();
    onHandleDownloadFiles();
}

/// One app at a time, and one for each refresh.
void KvRecommendControl::onHandleDownloadFiles() {
    if (KvDownloader::isPending(download_))
        return;
    if (const App* app = apps_.nextToDownload())
        download(*app, &App::icon, &KvRecommendControl::onIconDownloaded);
}

// `picture` selects which of the app's pictures to fetch, and `next` runs only after success. A
// failure or an address without a cache name ends the chain, leaving the app unmarked.
void KvRecommendControl::download(const App& app, App::Picture App::*picture, Step next) {
    const std::string& url = (app.*picture).url;
    const auto name = cachedPictureName(url);
    if (!name)
        return;
    // Holds the id, not the app's address, because the list may change before the download ends;
    // an app that is gone by then is skipped.
    const auto onDone = [this, id = app.id, picture, next](TransferResult result, const std::string& file) {
        App* owner = apps_.find(id);
        if (result != TransferResult::Ok || !owner)
            return;
        (owner->*picture).file = file;
        (this->*next)(*owner);
    };
    // The second download replaces the first one's id here, so the pending test covers the whole
    // chain.
    download_ = KvDownloader::downloadFile(url, *name, onDone);
}

void KvRecommendControl::onIconDownloaded(App& app) {
    download(app, &App::wide, &KvRecommendControl::onWidePictureDownloaded);
}

void KvRecommendControl::onWidePictureDownloaded(App& app) {
    // Reached only once both pictures have arrived, and saved with the list just below.
    app.downloaded = true;
    apps_.checkRecomLocalStorageFiles();
    apps_.save();
    // A corner that is being shown keeps its app; the new one has to wait for a later refresh.
    if (!corner_->isShowingTriRecom())
        refreshCorner();
}

void KvRecommendControl::onSecondUpdate() {
    // Counts first and compares then, so the refresh comes on the 61st tick after a reset.
    if (++ticksSinceRefresh_ > kRefreshPeriod) {
        ticksSinceRefresh_ = 0;
        refreshCorner();
        onHandleDownloadFiles();
    }
    corner_->update();
}

void KvRecommendControl::refreshCorner() {
    // With no app to pick, the corner stays as it was.
    if (const App* app = apps_.pickExcept(ownPackageId_))
        corner_->refreshRecommendLayer(app->storeLink, app->icon.file);
}

} // namespace cliffhop
