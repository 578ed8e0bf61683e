/*
 * Shows a strip across the screen that unfolds in height, waits and folds up again.
 * showToastView() makes a new one for each call and adds it to the running scene, which then owns
 * it until its last action removes it.
 */
#include "core/dialogs/KvToastView.h"

#include "core/dialogs/Widgets.h"
#include "engine/render/Shape.h"
#include "engine/scene/Director.h"

namespace cliffhop {
namespace {
constexpr int kToastDepth = 9998;
}

KvToastView::KvToastView(int kind) : kind_(kind) {
    panel_ = add(make<Shape>(), {width() / 2, height() - 200});
    panel_->addRect({-width() / 2 - 5, -40, width() + 10, 80}, {0, 0, 0, 77}, {1, {0, 0, 0, 153}});
    label_ = panel_->add(paragraph("", {width() - 100, 70}, HAlign::Center, VAlign::Center), 9);
    setVisible(false);
}

void KvToastView::showToastView(std::string_view text, float seconds, int kind) {
    if (Scene* running = director().runningScene())
        running->add(create(kind), kToastDepth)->showInfo(text, seconds);
}

void KvToastView::showInfo(std::string_view text, float seconds) {
    if (kind_ == kWithStoreTip)
        panel_->add(localPicture("st_title_tip"), {0, 65}, 10);
    label_->setText(text);
    setVisible(true);

    panel_->setScale(1, 0);
    // With `seconds` at 2 the strip is gone after 0.3 + 2 + 0.5 = 2.8 s.
    panel_->run(
        sequence(scaleTo(0.3f, 1, 1), delay(seconds), scaleTo(0.5f, 1, 0), call([this] { removeFromParent(); })));
}

} // namespace cliffhop
