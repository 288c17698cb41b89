// V3's operations over engine::Vec3; the turning ones (Slerp, Rot) rotate the
// direction in the plane of the two vectors and move the length separately.
#include "toolkit/vector_color_quaternion/V3.h"

#include <algorithm>
#include <cmath>

#include "toolkit/math/M.h"

using namespace engine;

namespace V3 {
namespace {

// A unit vector perpendicular to the unit vector v.
Vec3 AnyPerpendicular(Vec3 v) {
  // The helper axis must not be nearly parallel to v, or the cross product would shrink towards
  // zero. If |v.x| is at least 0.9, |v.y| is at most about 0.44, so the y axis will do.
  Vec3 other = std::fabs(v.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  return engine::Cross(v, other).Normalized();
}

// The unit vector from turns `phi` radians toward the unit vector to.
Vec3 Turn(Vec3 from, Vec3 to, float phi) {
  // Removes the part of to that lies along from, leaving the direction to turn in.
  Vec3 perp = to - from * engine::Dot(from, to);
  if (perp.SqrMagnitude() < 1e-12f) {
    // With nothing left over, the vectors are equal or opposite. Opposite ones have no single
    // plane between them, so one is picked.
    if (engine::Dot(from, to) > 0) return from;
    perp = AnyPerpendicular(from);
  }
  return from * std::cos(phi) + perp.Normalized() * std::sin(phi);
}

// Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
float AngleRad(Vec3 da, Vec3 db) { return std::acos(std::clamp(engine::Dot(da, db), -1.0f, 1.0f)); }

}  // namespace

Vec3 Mul(std::span<const Vec3> arr) {
  // An empty list gives zero, not the all-ones vector.
  if (arr.empty()) return O;
  Vec3 product = arr[0];
  for (size_t i = 1; i < arr.size(); ++i) product = Mul(product, arr[i]);
  return product;
}
Vec3 Min(Vec3 a, Vec3 b) { return engine::Min(a, b); }
Vec3 Max(Vec3 a, Vec3 b) { return engine::Max(a, b); }
bool IsBet(Vec3 v, Vec3 a, Vec3 b) {
  return M::IsBet(v.x, a.x, b.x) && M::IsBet(v.y, a.y, b.y) && M::IsBet(v.z, a.z, b.z);
}
Vec3 Clamp(Vec3 v, Vec3 a, Vec3 b) {
  return {M::Clamp(v.x, a.x, b.x), M::Clamp(v.y, a.y, b.y), M::Clamp(v.z, a.z, b.z)};
}
float Dis(Vec3 a, Vec3 b) { return Distance(a, b); }
float Mag(Vec3 v) { return v.Magnitude(); }
float Ang(Vec3 a, Vec3 b) { return Angle(a, b); }
float SignAng(Vec3 a, Vec3 b, Vec3 axis) { return SignedAngle(a, b, axis); }
Vec3 ClampMag(Vec3 v, float d) { return ClampMagnitude(v, d); }
Vec3 Cross(Vec3 a, Vec3 b) { return engine::Cross(a, b); }
float Dot(Vec3 a, Vec3 b) { return engine::Dot(a, b); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return engine::Lerp(a, b, t); }
Vec3 UnLerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, t); }

Vec3 UnSlerp(Vec3 a, Vec3 b, float t) {
  float la = a.Magnitude(), lb = b.Magnitude();
  // A vector this short has no usable direction, so the blend is a straight line.
  if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
  Vec3 da = a / la, db = b / lb;
  // From (2, 0, 0) to (0, 4, 0) at t 0.5: a 45 degree turn at length 3, about (2.12, 2.12, 0).
  return Turn(da, db, AngleRad(da, db) * t) * (la + (lb - la) * t);
}
Vec3 Slerp(Vec3 a, Vec3 b, float t) { return UnSlerp(a, b, M::Clamp01(t)); }

Vec3 DegLerp(float t, std::span<const Vec3> arr) {
  if (arr.empty()) return O;
  std::vector<Vec3> level(arr.begin(), arr.end());
  // Each pass blends neighbours in place until one point is left: 0, 10, 40 at t 0.5 becomes 5,
  // 25, then 15.
  for (size_t n = level.size(); n > 1; --n)
    for (size_t i = 0; i + 1 < n; ++i)
      level[i] = {M::Lerp(level[i].x, level[i + 1].x, t), M::Lerp(level[i].y, level[i + 1].y, t),
                  M::Lerp(level[i].z, level[i + 1].z, t)};
  return level[0];
}

void LisMinMax(std::span<const Vec3> lis, Vec3& min, Vec3& max) {
  // An empty list leaves min and max untouched.
  if (lis.empty()) return;
  min = max = lis[0];
  for (Vec3 p : lis) {
    min = V3::Min(min, p);
    max = V3::Max(max, p);
  }
}

Vec3 Move(Vec3 a, Vec3 b, float d) { return MoveTowards(a, b, d); }
Vec3 Nor(Vec3 v) { return v.Normalized(); }

void OrthoNor(Vec3& nor, Vec3& tangent) {
  nor = Nor(nor);
  tangent = Nor(engine::ProjectOnPlane(tangent, nor));
  // A tangent parallel to nor projects to zero, so any perpendicular replaces it.
  if (tangent == O) tangent = AnyPerpendicular(nor);
}

void OrthoNor(Vec3& nor, Vec3& tangent, Vec3& binor) {
  OrthoNor(nor, tangent);
  // Needs nor and tangent already at unit length and perpendicular.
  binor = Nor(binor - engine::Project(binor, nor) - engine::Project(binor, tangent));
  if (binor == O) binor = engine::Cross(nor, tangent);
}

Vec3 Project(Vec3 v, Vec3 onNor) { return engine::Project(v, onNor); }
Vec3 ProjectOnPlane(Vec3 v, Vec3 plnNor) { return engine::ProjectOnPlane(v, plnNor); }
Vec3 Reflect(Vec3 inDir, Vec3 inNor) { return engine::Reflect(inDir, inNor); }

Vec3 Rot(Vec3 a, Vec3 b, float maxRadD, float maxMagD) {
  float la = a.Magnitude(), lb = b.Magnitude();
  if (la < 1e-6f || lb < 1e-6f) return MoveTowards(a, b, maxMagD);
  Vec3 da = a / la, db = b / lb;
  float angle = AngleRad(da, db);
  // Snaps to the target direction when it is within reach, so the turn never overshoots; maxRadD
  // is in radians.
  Vec3 dir = angle <= maxRadD ? db : Turn(da, db, maxRadD);
  return dir * M::Move(la, lb, maxMagD);
}

}  // namespace V3
