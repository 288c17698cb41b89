// Crv: Bezier and Catmull-Rom curves over 3-vectors, polyline length and even
// resampling of a polyline into straight steps of one length (world units).
#pragma once
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace Crv {

// t is clamped to 0 ... 1.
engine::Vec3 QuadraticCurve(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, float t);
engine::Vec3 CubicCurve(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, float t);
// The uniform Catmull-Rom point between p1 (t = 0) and p2 (t = 1); p0 and p3 shape it.
engine::Vec3 GetCatmullRomPosition(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t);
// One segment: p1 if isStaIn, the smt - 1 points inside at t = i / smt, p2 if isEndIn.
std::vector<engine::Vec3> CatmullRomSpline(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, int smt,
                                           bool isStaIn, bool isEndIn);
// A smooth polyline through pnts, smt pieces per segment. Open: from the second to the
// next-to-last point (fewer than four points give nothing). Loop: through every point,
// starting just after pnts[0] and ending on it. Resampled spc apart when spc > 0.01.
std::vector<engine::Vec3> CatmullRomSpline(std::span<const engine::Vec3> pnts, int smt, float spc, bool isLoop);
float PntsDis(std::span<const engine::Vec3> pnts);
// The polyline walked in straight steps of dis, each step heading for the next input
// point from where the last one ended (corners are cut); ends on the last input point.
// A step that is not positive cannot walk: the points come back as they are, with a warning.
std::vector<engine::Vec3> PntsSameDisBetPnts(std::span<const engine::Vec3> pnts, float dis);

}  // namespace Crv
