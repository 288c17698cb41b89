// V3: constants and component helpers for the engine's float 3-vector; its further
// operations are in V3Ops.h. Pattern constants name one letter per component: n -1,
// z 0, p +1 (V3::npz is (-1, 1, 0)).
#pragma once
#include "engine/math/Vector.h"

namespace V3 {

// Supplies ready-made float 3-vectors as compile-time constants, plus small inline helpers that
// build a changed vector out of an existing one. Nothing here holds state: the helpers take their
// arguments by value and hand back a new vector, so a caller has to use the result. The include at
// the end brings in V3Ops.h, so this one header gives the whole namespace.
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

// The argument is a copy: X(v, 5) for v = (1, 2, 3) returns (5, 2, 3) and leaves v as it was.
inline engine::Vec3 X(engine::Vec3 v, float x) { return {x, v.y, v.z}; }
inline engine::Vec3 Y(engine::Vec3 v, float y) { return {v.x, y, v.z}; }
inline engine::Vec3 Z(engine::Vec3 v, float z) { return {v.x, v.y, z}; }
inline engine::Vec3 Xy(engine::Vec3 v, float x, float y) { return {x, y, v.z}; }
inline engine::Vec3 Xz(engine::Vec3 v, float x, float z) { return {x, v.y, z}; }
inline engine::Vec3 Yz(engine::Vec3 v, float y, float z) { return {v.x, y, z}; }
inline engine::Vec3 Mul(engine::Vec3 a, engine::Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// There is no zero check, unlike V3I::Div, which throws; a zero divisor component gives infinity
// or NaN under IEEE floats.
inline engine::Vec3 Div(engine::Vec3 a, engine::Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

}  // namespace V3

#include "toolkit/vector_color_quaternion/V3Ops.h"
