/*
 * Builds a row of segments to suit the motor type, then shows a level by making that many visible
 * from the left. initMotorCtl() comes first and only once for a box, as it adds to the segments
 * already there.
 */
#include "menus/garage/KvCtrlMotorBox.h"

#include "core/dialogs/Widgets.h"

namespace cliffhop {
namespace {

struct Segments {
    int count;
    float firstX;
    float spacing;
};

// Indexed by motor type less one. Type 2 gives five segments at 5, 20, 35, 50 and 65.
constexpr Segments kByMotorType[] = {{3, 5, 25}, {5, 5, 15}, {6, 6, 12}};

} // namespace

KvCtrlMotorBox::KvCtrlMotorBox() : bar_(add(sprite("rs_part_bar_bg.png"))) {}

void KvCtrlMotorBox::initMotorCtl(int motorType) {
    if (motorType < 1 || motorType > std::ssize(kByMotorType))
        return;
    const auto [count, firstX, spacing] = kByMotorType[motorType - 1];
    for (int index = 0; index < count; ++index) {
        Node* slot = bar_->add(sprite(formatText("rs_part_levelbg%d.png", count), {.anchor = anchor::kLeft}),
                               {firstX + static_cast<float>(index) * spacing, bar_->height() / 2 + 3});
        segments_.push_back(slot->add(sprite(formatText("rs_part_levelitem%d.png", count)), slot->size().center()));
    }
    upDataCtrlStatus(0);
}

void KvCtrlMotorBox::upDataCtrlStatus(int level) {
    // Level 0 is valid and puts out all segments.
    if (level < 0 || level > std::ssize(segments_))
        return;
    for (int index = 0; Node * segment : segments_)
        segment->setVisible(index++ < level);
}

} // namespace cliffhop
