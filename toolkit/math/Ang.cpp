// Ang's operations, built on M's wrapping and the engine's angle primitives.
#include "toolkit/math/Ang.h"

#include <cmath>

#include "toolkit/math/M.h"

using namespace engine;

namespace Ang {
namespace {
float Turn(bool cw) { return cw ? 1.0f : -1.0f; }
}  // namespace

// For cw false the upper bound lies below a, so M::Rep receives a negative length: Rep(350, 0,
// false) gives -10.
float Rep(float f, float a, bool cw) { return M::Rep(f, a, a + 360 * Turn(cw)); }
bool IsNear(float a, float b, bool cw) { return std::fabs(a - Rep(b, a, cw)) < 180; }
float Dis(float a, float b) { return DeltaAngle(a, b); }

bool IsBet(float f, float a, float b) {
  float span = DeltaAngle(a, b);
  return DeltaAngle(f, a) < span && DeltaAngle(f, b) < span;
}

bool IsBet(float f, float a, float b, bool cw) { return IsNear(a, b, cw) == M::IsBet(Rep(f, a, cw), a, Rep(b, a, cw)); }

float Clamp(float f, float a, float b) {
  // Starts from whichever bound reaches the other by less than half a turn upward. For 10 and 350
  // that is d = 350, and e unwraps to 370, so f = 0 becomes 360; the result is not wrapped back.
  bool aFirst = IsNear(a, b, true);
  float d = aFirst ? a : b, e = aFirst ? b : a;
  return M::Clamp(Rep(f, d, true), d, Rep(e, d, true));
}

float Lerp(float a, float b, float t) { return LerpAngle(a, b, t); }
// Unwrapping b first fixes the direction of travel: from 10 to 350 with cw false, b becomes -10.
float Lerp(float a, float b, float t, bool cw) { return M::Lerp(a, Rep(b, a, cw), t); }
float Move(float a, float b, float d) { return MoveTowardsAngle(a, b, d); }
float Move(float a, float b, float d, bool cw) { return M::Move(a, Rep(b, a, cw), d); }

float LookDown(Vec3 a, Vec3 b, bool isHeading) { return HeadingOrReal(M::Atan2(b.z - a.z, b.x - a.x), isHeading); }
float LookForward(Vec3 a, Vec3 b, bool isHeading) { return HeadingOrReal(M::Atan2(b.y - a.y, b.x - a.x), isHeading); }

float HeadingOrReal(float ang, bool isHeading) {
  // Equals 90 - ang plus whole turns: 0 gives 450, which wraps to 90 below.
  if (isHeading) ang = 540 - M::Rep(ang + 90, 0, 360);
  return M::Rep(ang, 0, 360);
}

Vec3 V3(float r, float ang) { return {r * M::Cos(ang), 0, r * M::Sin(ang)}; }

}  // namespace Ang
