// A compiled track: the objects of the file that the game loads.
#pragma once

#include "bake/track/Point.h"
#include "race/track/TrackObjectTypes.h"

#include <string>
#include <string_view>
#include <utility>

namespace bake::track {

/// The codes that the game reads.
using cliffhop::moTypes;

/// What the tyres throw up; a hazard blows the motorbike up.
enum class GroundType { Plain = 0, Smoke = 1, Grit = 2, Grass = 3, Snow = 4, Hazard = 5 };

/// Drawing order, all behind the motorbike. A depth holds one sheet or one texture, so that its sprites make one batch.
enum class Depth {
    BackWall = -60,
    Props = -50,
    Supports = -45, ///< Posts, gantries and signs, whose feet the ground hides.
    Pool = -42,
    Hazards = -40,
    Bedrock = -32,
    Soil = -31,
    Shade = -30,
    Outline = -21,
    Surface = -20,
    Ropes = -11,
    Bodies = -10,
    Fittings = -9,
    Pickups = -5,
};

/// How far ahead of itself an object is created. The game may look only 200 pixels beyond a fast motorbike before it
/// next creates objects, and the widest view reaches 1230.
constexpr double kCreationLead = 1600;

struct Bounds {
    Point low;
    Point high;

    static Bounds around(Point centre, double radius);
    static Bounds of(const Points& points);
};

struct Object {
    moTypes type;
    Point position;
    Bounds bounds; ///< The creation lead is added when the file is written.
    Depth depth = Depth::Bodies;
    int id = 0;
    Points points;
    std::vector<std::pair<std::string, std::string>> fields;

    Object& set(std::string name, std::string value);
    Object& set(std::string name, double value);
    Object& set(std::string name, Point value);
    Object& set(std::string name, GroundType value);

    std::string text(std::string_view name) const;
    double number(std::string_view name, double fallback = 0) const;
};

struct Track {
    Point size;
    int background = 0;
    std::vector<std::string> sheets;
    std::vector<Object> objects;
};

/// A number as track files hold it: two decimals at most.
std::string numberText(double value);

std::string toXml(const Track& track);

} // namespace bake::track
