// The box in the main menu's corner that tells how the player's multiplayer games ended. It only announces: the
// games were paid when they were settled.
#pragma once

#include "engine/render/Sprite.h"
#include "kit/base/Namespace.h"

#include <functional>
#include <string_view>

namespace cliffhop {

class ResultMessageBox : public Sprite {
public:
    /// Hidden, and anchored at its lower-right corner.
    explicit ResultMessageBox(std::function<void(Node& button)> viewPressed);

    void announce(std::string_view text);

private:
    void btnCloseGameMsg();
    void closeMultiGameMsgBox();

    BitmapLabel* text_;
};

} // namespace cliffhop
