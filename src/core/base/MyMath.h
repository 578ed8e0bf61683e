// Angles and vectors. Angles are degrees, counter-clockwise from the x axis.
#pragma once

#include "engine/base/Geometry.h"
#include "kit/base/Namespace.h"

namespace cliffhop::MyMath {

/// The direction of a vector, in (0, 360]: (1, 0) gives 360 and the zero vector 90.
float getOriginAngle(Vec2 vector);
float getVectorLength(Vec2 vector);

/// The vector of length `speed` along `angle`; within a degree of an axis, exactly along that axis.
/// A negative angle is mirrored: -90 points like 90.
Vec2 getVectorBySpeedAndAngle(float speed, float angle);

/// a - b the short way round a cycle of the given length.
float getCycleNumDiff(float a, float b, float cycle);

/// Whether two angles are equal once brought into [0, 360].
bool compareAngle(short a, short b);
/// The direction from q to p.
float getIncludedAngle(Vec2 p, Vec2 q);
Vec2 getVectorScaleBy(Vec2 vector, float factor);
/// From p to q.
Vec2 getVectorByPoints(Vec2 p, Vec2 q);
/// A vector of the same length that points along `angle`.
Vec2 getVectorRorateBy(Vec2 vector, float angle);

/// From the smaller bound up to, but without, the larger. Equal bounds give that bound.
int getRandomNumber(int a, int b);

} // namespace cliffhop::MyMath
