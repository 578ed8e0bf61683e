// The cards of the quick selector.
#pragma once

#include "menus/garage/Showroom.h"

namespace cliffhop {

struct CardState {
    bool selected = false;
    bool justBought = false;
};

/// Placed by the middle of the motorbike.
Ref<Node> motorbikeCard(const KvMotorModel& motor, CardState state, const CardActions& actions);
/// Placed by the rider's feet.
Ref<Node> riderCard(const KvRiderModel& rider, CardState state, const CardActions& actions);

} // namespace cliffhop
