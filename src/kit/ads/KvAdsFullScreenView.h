// One showing of a full-screen house ad. It removes itself after a touch on the ad, the close button, the back key
// or five seconds.
#pragma once

#include "engine/scene/Layer.h"
#include "kit/base/Namespace.h"

#include <string>

namespace cliffhop {

class KvAdsFullScreenView : public Layer {
public:
    KvAdsFullScreenView();

    /// For a view that has its parent. It leaves again at once when the picture cannot be loaded or is a mere strip.
    void showFullAd(std::string link, std::string file);
    void closeFullAd();
    void backKeyPressed() { btnClosePressed(); }
    /// The picture's own size, or zero.
    Size getFullAdSize() const;

    const std::string& getCurAdUrl() const { return link_; }
    void setCurAdUrl(std::string link) { link_ = std::move(link); }
    const std::string& getCurAdImg() const { return file_; }
    void setCurAdImg(std::string file) { file_ = std::move(file); }

private:
    void popIn(const Ref<Sprite>& picture);
    void addCloseButton();
    void setListening(bool listening);
    void btnClosePressed();
    void onFullAdDismissed();

    std::string link_;
    std::string file_;
    MenuItem* closeButton_ = nullptr;
    Sprite* picture_ = nullptr;
    TouchListener* touches_;
    KeyListener* keys_;
};

} // namespace cliffhop
