// The cards of the main menu's two carousels. A card's tag is its record's id, or below 0 while that is locked.
#pragma once

namespace cliffhop {

class Carousel;

void fillWithRiders(Carousel& carousel);
void fillWithMotors(Carousel& carousel);

/// Marks the player's choice, and no other card.
void updateSeledRider(const Carousel& carousel);
void updateSeledMotor(const Carousel& carousel);

} // namespace cliffhop
