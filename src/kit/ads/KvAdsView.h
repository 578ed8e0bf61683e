// The house banner: a downloaded picture that opens its link when touched. The layer's position is the picture's
// centre.
#pragma once

#include "engine/scene/Layer.h"
#include "kit/base/Namespace.h"

#include <string>

namespace cliffhop {

enum class KV_ADS_BANNER_POS {
    Free = 0,
    TopCenter = 1,
    BottomCenter = 2,
    TopLeft = 3,
    TopRight = 4,
    BottomLeft = 5,
    BottomRight = 6,
};

class KvAdsView : public Layer {
public:
    /// Hidden, and without a picture.
    KvAdsView();

    /// The link holds at once; a new picture comes with the next update.
    void refreshAdView(std::string link, std::string file);
    /// Called once a second. It keeps trying a picture that cannot be loaded.
    void onUpdateAdView();

    void setAdVisible(bool visible);
    void setAdPosMode(KV_ADS_BANNER_POS mode);
    KV_ADS_BANNER_POS getAdPosMode() const { return mode_; }
    /// Zero without a picture.
    Size getBannerAdSize() const;

    const std::string& getCurAdUrl() const { return link_; }
    void setCurAdUrl(std::string link) { link_ = std::move(link); }
    const std::string& getCurAdImg() const { return file_; }
    void setCurAdImg(std::string file) { file_ = std::move(file); }
    bool getNeedRefresh() const { return needRefresh_; }
    void setNeedRefresh(bool needed) { needRefresh_ = needed; }

private:
    void updateAdPos();

    std::string link_;
    std::string file_;
    TouchListener* touches_;
    Sprite* picture_ = nullptr;
    bool needRefresh_ = false;
    KV_ADS_BANNER_POS mode_ = KV_ADS_BANNER_POS::Free;
};

} // namespace cliffhop
