// One rider in the garage, standing beside a card. Its own box is the card, which is what a tap selects; its tag is
// the id, or none while the rider is locked.
#pragma once

#include "menus/garage/Showroom.h"

namespace cliffhop {

Ref<Node> riderStand(const KvRiderModel& rider, bool selected, const CardActions& actions);

} // namespace cliffhop
