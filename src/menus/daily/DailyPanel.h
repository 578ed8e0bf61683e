// What the sign-in, missions and challenge panels have in common. Each is made for one showing: it loads its sheet,
// and on closing removes itself and unloads the sheet. Its delegate is the node that it is added to.
#pragma once

#include "core/dialogs/KvCommonDlgs.h"
#include "core/dialogs/ModalPanel.h"

#include <string>
#include <string_view>

namespace cliffhop {

struct Look;

class DailyPanel : public ModalPanel, public KvCommonDlgsDelegate {
public:
    void btnClosePress() override;
    /// Shrinks away, then hideSignMisson().
    void hideSignMissonScene();

protected:
    DailyPanel(std::string_view sheet, std::string_view background);

    /// Goes at once.
    void hideSignMisson();
    virtual void reportDismissal() = 0;

    /// A button of the frames "<name>.png" and "<name>_on.png". Once the panel is closing it does nothing, even for a
    /// finger that was on it before.
    Ref<MenuItem> panelButton(std::string_view name, std::function<void()> pressed);
    /// The same on a row of a list, in a menu of its own above what the row shows.
    MenuItem& addRowButton(Node& row, std::string_view name, Vec2 place, std::function<void()> pressed);

    /// Sends the usage event, and about every other time shows an ad.
    static void reportVisit(const std::string& event);

    KvCommonDlgs& dialog() const { return *dialog_; }

private:
    std::string sheet_;
    KvCommonDlgs* dialog_;
};

/// Fills `track` from the left with a bar of the frame `fill`, and writes "done / target" in its middle.
void addProgress(Node& track, std::string_view fill, int done, int target, const Look& textLook);

} // namespace cliffhop
