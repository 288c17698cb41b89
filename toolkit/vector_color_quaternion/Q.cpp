// Q's operations: each forwards to the engine's quaternion operation of that meaning.
#include "toolkit/vector_color_quaternion/Q.h"

#include <algorithm>
#include <cmath>

#include "toolkit/math/M.h"

using namespace engine;

namespace Q {

// Gives short names to the engine's quaternion operations by passing the arguments straight on;
// just Ang does arithmetic of its own, turning a dot product into degrees.
float Ang(Quat a, Quat b) {
  float dot = engine::Dot(a, b);
  // The cut-off makes angles below about 0.16 degrees read as exactly 0.
  if (dot > 0.999999f) return 0;
  // Since q and -q are the same rotation, fabs measures the shorter way; min stops rounding above
  // 1 from making acos return NaN.
  return 2 * std::acos(std::min(std::fabs(dot), 1.0f)) * M::RadDeg;
}
Quat AngAxis(float angle, Vec3 axis) { return Quat::AngleAxis(angle, axis); }
float Dot(Quat a, Quat b) { return engine::Dot(a, b); }
Quat Euler(Vec3 v) { return Quat::Euler(v); }
Quat Euler(float x, float y, float z) { return Quat::Euler(x, y, z); }
Quat FromToRot(Vec3 fromDir, Vec3 toDir) { return Quat::FromToRotation(fromDir, toDir); }
Quat Inv(Quat rot) { return Inverse(rot); }
Quat Lerp(Quat a, Quat b, float t) { return engine::Lerp(a, b, t); }
Quat UnLerp(Quat a, Quat b, float t) { return LerpUnclamped(a, b, t); }
Quat LookRot(Vec3 fwd) { return Quat::LookRotation(fwd); }
Quat LookRot(Vec3 fwd, Vec3 up) { return Quat::LookRotation(fwd, up); }
Quat Nor(Quat q) { return q.Normalized(); }
Quat Rot(Quat a, Quat b, float d) { return RotateTowards(a, b, d); }
Quat Slerp(Quat a, Quat b, float t) { return engine::Slerp(a, b, t); }
Quat UnSlerp(Quat a, Quat b, float t) { return SlerpUnclamped(a, b, t); }

}  // namespace Q
