/*
 * Keeps its whole state in two visibilities: the layer's own says that it shows, the shield's that
 * it is closing. A subclass must call setPanel() before it opens or closes, as both act on panel_.
 */
#include "core/dialogs/ModalPanel.h"

#include "core/dialogs/Widgets.h"
#include "engine/render/ColorLayer.h"

#include <limits>

namespace cliffhop {

ModalPanel::ModalPanel(int shadeAlpha) {
    add(make<ColorLayer>(Color{0, 0, 0, static_cast<std::uint8_t>(shadeAlpha)}));
    listen(TouchListener{.swallows = true});

    // The greatest depth puts the shield over whatever a subclass adds, so it catches touches
    // first during the exit.
    shield_ = add(make<Node>(), std::numeric_limits<int>::max());
    shield_->listen(TouchListener{.swallows = true});
    shield_->setVisible(false);
    setVisible(false);
}

void ModalPanel::open() {
    panel_->setScale(0);
    open(popIn());
}

void ModalPanel::open(ActionPtr entrance) {
    setVisible(true);
    shield_->setVisible(false);
    panel_->stopAllActions();
    if (entrance)
        panel_->run(std::move(entrance));
}

void ModalPanel::close(std::function<void()> closed) {
    close(scaleTo(0.3f, 0), std::move(closed));
}

void ModalPanel::close(ActionPtr exit, std::function<void()> closed) {
    if (!isOpen())
        return;
    shield_->setVisible(true);
    panel_->stopAllActions();
    panel_->run(sequence(std::move(exit), call([this, closed = std::move(closed)] {
                             // Hidden before `closed` runs, so that the callback may open the
                             // panel again.
                             closeAtOnce();
                             if (closed)
                                 closed();
                         })));
}

void ModalPanel::closeAtOnce() {
    panel_->stopAllActions();
    shield_->setVisible(false);
    setVisible(false);
}

} // namespace cliffhop
