// The corner promotion: an app's icon at the window's top left, which opens its store link when touched.
#pragma once

#include "engine/scene/Layer.h"
#include "kit/base/Namespace.h"

#include <string>

namespace cliffhop {

class KvRecommendView : public Layer {
public:
    KvRecommendView();

    /// The link holds at once; a new icon comes with the next update.
    void refreshRecommendLayer(std::string storeLink, std::string iconFile);
    /// Called once a second. It keeps trying an icon that cannot be loaded.
    void update();

    void setRecommendLayerVisible(bool visible);
    void setViewScale(float scale);
    bool isShowingTriRecom() const { return icon_ != nullptr; }
    /// Zero without an icon.
    Size getRecomLayerSize() const;

    bool getNeedRefresh() const { return needRefresh_; }
    void setNeedRefresh(bool needed) { needRefresh_ = needed; }

private:
    std::string storeLink_;
    std::string iconFile_;
    Sprite* icon_ = nullptr;
    bool needRefresh_ = false;
    float viewScale_ = 1;
    TouchListener* touches_;
};

} // namespace cliffhop
