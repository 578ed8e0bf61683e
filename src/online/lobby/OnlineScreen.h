// What the multiplayer lobby and the race messages have in common: the backdrop, the top bar with its close button,
// the dialog box, the back key, and the way out.
#pragma once

#include "core/dialogs/KvCommonDlgs.h"

#include <functional>

namespace cliffhop {

class OnlineScreen : public Layer, public KvCommonDlgsDelegate {
protected:
    /// Where the middle of the lists' panel stands.
    static Vec2 panelPlace();

    OnlineScreen();

    /// For the back key: closes the top-most of the screen's own overlays, if one is open.
    virtual bool closeOverlay() { return false; }

    /// Into the writable folder. A download that is no playable record has failed.
    void downloadRecord(const std::string& fileId, std::string_view fileName, std::function<void(bool loaded)> done);
    /// Takes the loading box away and shows the text of that key.
    void showFailure(std::string_view textKey);

    Node* topBar_;
    Menu* topMenu_; ///< Its items are placed in the window's coordinates.
    KvCommonDlgs* dialog_;
    bool leaving_ = false;
    bool starting_ = false; ///< A race is about to start, and nothing may come between.

private:
    enum class Order { Background = -2, TopBar = -1, TopMenu = 10, Dialog = 102 };

    void backKeyPressed();
    void btnBackToMenuCallback();
    void prepareLeaveScene();
};

} // namespace cliffhop
