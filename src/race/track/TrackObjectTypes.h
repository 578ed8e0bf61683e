// The type code of each object of a track file, its "t". The race reads track files and the baker writes them, so both
// take the codes from here; this header therefore includes nothing.
#pragma once

namespace cliffhop {

enum class moTypes {
    StartPoint = 1,
    FinishPoint = 2,
    Image = 3,
    Animation = 4,
    TexturedRect = 5,
    TexturedPolygon = 6,
    GroundEdges = 7,
    GroundBox = 8,
    GroundPolygon = 9,
    BoxWidget = 10,
    CircleWidget = 11,
    PolygonWidget = 12,
    Bridge = 13,
    Rope = 14,
    // 15 is read and makes nothing.
    Joint = 16,
    Trigger = 17,
    Nitro = 18,
};

} // namespace cliffhop
