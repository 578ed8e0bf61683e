// The quit dialog: thanks, a promoted app or else the game's own picture, and the buttons Try, Exit and Cancel.
// It is made for one showing, and removes itself when cancelled.
#pragma once

#include "engine/scene/Node.h"
#include "kit/base/Namespace.h"

#include <string>

namespace cliffhop {

class KvQuitRecommend : public Node {
public:
    /// A hidden dialog. `callerKeys`, if given, must outlive it, and is off until it has closed.
    static Ref<KvQuitRecommend> createQuitLayer(KeyListener* callerKeys) { return make<KvQuitRecommend>(callerKeys); }
    explicit KvQuitRecommend(KeyListener* callerKeys);

    /// `pictureFile` is in the writable folder. Without it, or without a link, no app is offered.
    void showSceneLayer(const std::string& pictureFile, const std::string& storeLink, float scale);
    void closeSceneLayer();
    void backKeyPressed() { closeSceneLayer(); }

private:
    void initQuitLayer();
    void buildButtons();
    void showPicture(const std::string& pictureFile, const std::string& storeLink);
    void tryApp() const;

    Sprite* panel_ = nullptr;
    Node* holder_ = nullptr;
    Sprite* picture_ = nullptr;
    MenuItem* tryButton_ = nullptr;
    std::string storeLink_; // Empty while no app is shown.
    bool closing_ = false;
    KeyListener* callerKeys_;
};

} // namespace cliffhop
