// V3's operations beyond the generated constants and component helpers (V3.h):
// minimum and maximum, interpolation, rotation toward, projection, orthonormalising.
#pragma once
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace V3 {

// Product of all entries; an empty array gives (0, 0, 0), not (1, 1, 1).
engine::Vec3 Mul(std::span<const engine::Vec3> arr);
engine::Vec3 Min(engine::Vec3 a, engine::Vec3 b);
engine::Vec3 Max(engine::Vec3 a, engine::Vec3 b);
bool IsBet(engine::Vec3 v, engine::Vec3 a, engine::Vec3 b);  // per component, either order
engine::Vec3 Clamp(engine::Vec3 v, engine::Vec3 a, engine::Vec3 b);
float Dis(engine::Vec3 a, engine::Vec3 b);
float Mag(engine::Vec3 v);
float Ang(engine::Vec3 a, engine::Vec3 b);  // degrees, 0 ... 180
float SignAng(engine::Vec3 a, engine::Vec3 b, engine::Vec3 axis);
engine::Vec3 ClampMag(engine::Vec3 v, float d);
engine::Vec3 Cross(engine::Vec3 a, engine::Vec3 b);
float Dot(engine::Vec3 a, engine::Vec3 b);
engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t);
engine::Vec3 UnLerp(engine::Vec3 a, engine::Vec3 b, float t);
// Direction turns by angle, length interpolates linearly.
engine::Vec3 Slerp(engine::Vec3 a, engine::Vec3 b, float t);
engine::Vec3 UnSlerp(engine::Vec3 a, engine::Vec3 b, float t);
// The point at t of the Bezier curve with control points arr; empty gives zero.
engine::Vec3 DegLerp(float t, std::span<const engine::Vec3> arr);
// Component-wise bounds of a non-empty list; an empty list leaves both unchanged.
void LisMinMax(std::span<const engine::Vec3> lis, engine::Vec3& min, engine::Vec3& max);
engine::Vec3 Move(engine::Vec3 a, engine::Vec3 b, float d);
engine::Vec3 Nor(engine::Vec3 v);  // zero when the length is at most 0.00001
void OrthoNor(engine::Vec3& nor, engine::Vec3& tangent);
void OrthoNor(engine::Vec3& nor, engine::Vec3& tangent, engine::Vec3& binor);
engine::Vec3 Project(engine::Vec3 v, engine::Vec3 onNor);
engine::Vec3 ProjectOnPlane(engine::Vec3 v, engine::Vec3 plnNor);
engine::Vec3 Reflect(engine::Vec3 inDir, engine::Vec3 inNor);
// a turned toward b by at most maxRadD radians, its length moved toward b's by at most maxMagD.
engine::Vec3 Rot(engine::Vec3 a, engine::Vec3 b, float maxRadD, float maxMagD);

}  // namespace V3
