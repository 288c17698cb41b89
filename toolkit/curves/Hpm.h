// Hpm: ballistic flights under the physics gravity (only its y component g, negative;
// "up" is +y). Positions in world units, times in seconds, angles in degrees.
#pragma once
#include <vector>

#include "engine/math/Vector.h"

namespace Hpm {

// g of the current world's physics; the physics default (-9.81) when no world or no
// physics system exists yet.
float G();

// Where a launch from a with velocity v0 is after time seconds.
engine::Vec3 Pnt(engine::Vec3 a, engine::Vec3 v0, float time);
// n + 1 points of the flight: a, then the points at i * time / n for i = 1 ... n.
std::vector<engine::Vec3> Pnts(engine::Vec3 a, engine::Vec3 v0, float time, int n);

// The launch velocity from a that peaks h above a and comes down at b; time and ang
// (the elevation) are set too. A target above the peak or h < 0 gives NaN.
engine::Vec3 H(engine::Vec3 a, engine::Vec3 b, float h, float& time, float& ang);
engine::Vec3 H(engine::Vec3 a, engine::Vec3 b, float h);

// The launch velocity from a at elevation ang that lands at b; time and h (the peak
// height above a, v0.y^2 / -2g) are set too. An elevation too shallow to reach b gives NaN.
engine::Vec3 Ang(engine::Vec3 a, engine::Vec3 b, float ang, float& time, float& h);
engine::Vec3 Ang(engine::Vec3 a, engine::Vec3 b, float ang);

float V0H(engine::Vec3 v0);
// The elevation of v0: +90 straight up, negative when v0 points down.
float V0Ang(engine::Vec3 v0);

}  // namespace Hpm
