// What a player can see: the running scene's pictures and texts that are shown, on screen, and neither clipped,
// faded nor scaled away. What lies under an overlay still counts.
#pragma once

#include "drive/Script.h"
#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

namespace cliffhop {

/// Good until the next frame.
struct Sighting {
    Node* node;
    Rect box;   ///< In the window's design pixels.
    Vec2 point; ///< A visible point of it: the middle, if that is.

    /// Whether a finger on its point would reach it.
    bool isUncovered() const;
};

/// In drawing order.
std::vector<Sighting> everythingOnScreen();

/// The pictures of that name, which may lack its ".png" and its language suffix, and the labels with that text.
/// Failing those, a quoted name finds the labels that contain it. In drawing order.
std::vector<Sighting> findOnScreen(const Word& name);

/// The match that a player would mean. Covered ones count only when no other does. An `index` from 1 counts in
/// reading order; without one it is the top-most.
std::optional<Sighting> chooseOnScreen(const Word& name, std::optional<int> index);

/// One line for each picture and text, with its box.
std::string describeScreen();

} // namespace cliffhop
