// The scenery that is no part of the track: the far picture that drifts behind it, and the bushes and rocks that
// rush past in front of it at speed.
#pragma once

#include "engine/scene/Layer.h"
#include "kit/base/Namespace.h"

#include <array>
#include <optional>

namespace cliffhop {

class RaceBackdrop : public Layer {
public:
    /// `foreground` lies in front of the track, and lives as long as this.
    explicit RaceBackdrop(Node& foreground) : foreground_(foreground) {}

    /// Changes to the world of a track's BgType.
    void resetBgLayers(int kind);
    /// The camera's left edge, in track pixels.
    void scrollTo(float cameraX);
    /// Counts time spent at speed; every few seconds of it, something flies by.
    void rush(float dt);

private:
    void addMapFgParts();

    Node& foreground_;
    std::optional<int> kind_;
    std::array<Sprite*, 2> copies_{}; // Of the far picture, side by side.
    float untilDecoration_ = 0;
};

} // namespace cliffhop
