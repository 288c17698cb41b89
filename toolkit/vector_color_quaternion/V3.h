// V3: constants and operations for the engine's float 3-vector: component setters,
// component-wise products, interpolation, rotation toward, orthonormalising. Pattern
// constants name one letter per component: n -1, z 0, p +1 (V3::npz is (-1, 1, 0)).
#pragma once
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace V3 {

inline constexpr engine::Vec3 l{-1, 0, 0}, r{1, 0, 0}, d{0, -1, 0}, u{0, 1, 0}, b{0, 0, -1}, f{0, 0, 1};
inline constexpr engine::Vec3 O{0, 0, 0}, I{1, 1, 1};
inline constexpr engine::Vec3 negInf{-engine::kInfinity, -engine::kInfinity, -engine::kInfinity};
inline constexpr engine::Vec3 posInf{engine::kInfinity, engine::kInfinity, engine::kInfinity};
inline constexpr engine::Vec3 nnn{-1, -1, -1}, nnz{-1, -1, 0}, nnp{-1, -1, 1};
inline constexpr engine::Vec3 nzn{-1, 0, -1}, nzz{-1, 0, 0}, nzp{-1, 0, 1};
inline constexpr engine::Vec3 npn{-1, 1, -1}, npz{-1, 1, 0}, npp{-1, 1, 1};
inline constexpr engine::Vec3 znn{0, -1, -1}, znz{0, -1, 0}, znp{0, -1, 1};
inline constexpr engine::Vec3 zzn{0, 0, -1}, zzz{0, 0, 0}, zzp{0, 0, 1};
inline constexpr engine::Vec3 zpn{0, 1, -1}, zpz{0, 1, 0}, zpp{0, 1, 1};
inline constexpr engine::Vec3 pnn{1, -1, -1}, pnz{1, -1, 0}, pnp{1, -1, 1};
inline constexpr engine::Vec3 pzn{1, 0, -1}, pzz{1, 0, 0}, pzp{1, 0, 1};
inline constexpr engine::Vec3 ppn{1, 1, -1}, ppz{1, 1, 0}, ppp{1, 1, 1};

inline engine::Vec3 X(engine::Vec3 v, float x) { return {x, v.y, v.z}; }
inline engine::Vec3 Y(engine::Vec3 v, float y) { return {v.x, y, v.z}; }
inline engine::Vec3 Z(engine::Vec3 v, float z) { return {v.x, v.y, z}; }
inline engine::Vec3 Xy(engine::Vec3 v, float x, float y) { return {x, y, v.z}; }
inline engine::Vec3 Xz(engine::Vec3 v, float x, float z) { return {x, v.y, z}; }
inline engine::Vec3 Yz(engine::Vec3 v, float y, float z) { return {v.x, y, z}; }

engine::Vec3 Mul(engine::Vec3 a, engine::Vec3 b);
engine::Vec3 Div(engine::Vec3 a, engine::Vec3 b);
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
