// V4: constants and component helpers for the engine's 4-vector. Pattern constants
// name one letter per component x, y, z, w: n -1, z 0, p +1 (V4::zzzp is (0, 0, 0, 1)).
#pragma once
#include "engine/math/Vector.h"

namespace V4 {

// Supplies float 4-vector constants and inline helpers that swap out or combine components. The
// constants are fixed at compile time and the helpers are pure functions: each takes its vectors
// by value and returns a new one, so calls can be nested, as in V4::W(V4::Mul(a, b), 1), and a
// discarded result has no effect. No call depends on an earlier one.
inline constexpr engine::Vec4 O{0, 0, 0, 0}, I{1, 1, 1, 1};
// The infinities suit a running maximum (negInf) or minimum (posInf) as starting values, because
// any finite component replaces them at the first comparison.
inline constexpr engine::Vec4 negInf{-engine::kInfinity, -engine::kInfinity, -engine::kInfinity, -engine::kInfinity};
inline constexpr engine::Vec4 posInf{engine::kInfinity, engine::kInfinity, engine::kInfinity, engine::kInfinity};
// The table counts through all 81 patterns with x changing slowest and w fastest: a row fixes x, y
// and z, and its three entries run w through -1, 0, 1. For example, pnzp is (1, -1, 0, 1). The
// patterns zzzz and pppp have the same values as O and I.
inline constexpr engine::Vec4 nnnn{-1, -1, -1, -1}, nnnz{-1, -1, -1, 0}, nnnp{-1, -1, -1, 1};
inline constexpr engine::Vec4 nnzn{-1, -1, 0, -1}, nnzz{-1, -1, 0, 0}, nnzp{-1, -1, 0, 1};
inline constexpr engine::Vec4 nnpn{-1, -1, 1, -1}, nnpz{-1, -1, 1, 0}, nnpp{-1, -1, 1, 1};
inline constexpr engine::Vec4 nznn{-1, 0, -1, -1}, nznz{-1, 0, -1, 0}, nznp{-1, 0, -1, 1};
inline constexpr engine::Vec4 nzzn{-1, 0, 0, -1}, nzzz{-1, 0, 0, 0}, nzzp{-1, 0, 0, 1};
inline constexpr engine::Vec4 nzpn{-1, 0, 1, -1}, nzpz{-1, 0, 1, 0}, nzpp{-1, 0, 1, 1};
inline constexpr engine::Vec4 npnn{-1, 1, -1, -1}, npnz{-1, 1, -1, 0}, npnp{-1, 1, -1, 1};
inline constexpr engine::Vec4 npzn{-1, 1, 0, -1}, npzz{-1, 1, 0, 0}, npzp{-1, 1, 0, 1};
inline constexpr engine::Vec4 nppn{-1, 1, 1, -1}, nppz{-1, 1, 1, 0}, nppp{-1, 1, 1, 1};
inline constexpr engine::Vec4 znnn{0, -1, -1, -1}, znnz{0, -1, -1, 0}, znnp{0, -1, -1, 1};
inline constexpr engine::Vec4 znzn{0, -1, 0, -1}, znzz{0, -1, 0, 0}, znzp{0, -1, 0, 1};
inline constexpr engine::Vec4 znpn{0, -1, 1, -1}, znpz{0, -1, 1, 0}, znpp{0, -1, 1, 1};
inline constexpr engine::Vec4 zznn{0, 0, -1, -1}, zznz{0, 0, -1, 0}, zznp{0, 0, -1, 1};
inline constexpr engine::Vec4 zzzn{0, 0, 0, -1}, zzzz{0, 0, 0, 0}, zzzp{0, 0, 0, 1};
inline constexpr engine::Vec4 zzpn{0, 0, 1, -1}, zzpz{0, 0, 1, 0}, zzpp{0, 0, 1, 1};
inline constexpr engine::Vec4 zpnn{0, 1, -1, -1}, zpnz{0, 1, -1, 0}, zpnp{0, 1, -1, 1};
inline constexpr engine::Vec4 zpzn{0, 1, 0, -1}, zpzz{0, 1, 0, 0}, zpzp{0, 1, 0, 1};
inline constexpr engine::Vec4 zppn{0, 1, 1, -1}, zppz{0, 1, 1, 0}, zppp{0, 1, 1, 1};
inline constexpr engine::Vec4 pnnn{1, -1, -1, -1}, pnnz{1, -1, -1, 0}, pnnp{1, -1, -1, 1};
inline constexpr engine::Vec4 pnzn{1, -1, 0, -1}, pnzz{1, -1, 0, 0}, pnzp{1, -1, 0, 1};
inline constexpr engine::Vec4 pnpn{1, -1, 1, -1}, pnpz{1, -1, 1, 0}, pnpp{1, -1, 1, 1};
inline constexpr engine::Vec4 pznn{1, 0, -1, -1}, pznz{1, 0, -1, 0}, pznp{1, 0, -1, 1};
inline constexpr engine::Vec4 pzzn{1, 0, 0, -1}, pzzz{1, 0, 0, 0}, pzzp{1, 0, 0, 1};
inline constexpr engine::Vec4 pzpn{1, 0, 1, -1}, pzpz{1, 0, 1, 0}, pzpp{1, 0, 1, 1};
inline constexpr engine::Vec4 ppnn{1, 1, -1, -1}, ppnz{1, 1, -1, 0}, ppnp{1, 1, -1, 1};
inline constexpr engine::Vec4 ppzn{1, 1, 0, -1}, ppzz{1, 1, 0, 0}, ppzp{1, 1, 0, 1};
inline constexpr engine::Vec4 pppn{1, 1, 1, -1}, pppz{1, 1, 1, 0}, pppp{1, 1, 1, 1};

// The setters cover each choice of one, two or three components. The name lists what is replaced,
// and the new values follow in that same order; the rest is copied from v.
inline engine::Vec4 X(engine::Vec4 v, float x) { return {x, v.y, v.z, v.w}; }
inline engine::Vec4 Y(engine::Vec4 v, float y) { return {v.x, y, v.z, v.w}; }
inline engine::Vec4 Z(engine::Vec4 v, float z) { return {v.x, v.y, z, v.w}; }
inline engine::Vec4 W(engine::Vec4 v, float w) { return {v.x, v.y, v.z, w}; }
inline engine::Vec4 Xy(engine::Vec4 v, float x, float y) { return {x, y, v.z, v.w}; }
inline engine::Vec4 Xz(engine::Vec4 v, float x, float z) { return {x, v.y, z, v.w}; }
// For v = (1, 2, 3, 4), Xw(v, 8, 9) gives (8, 2, 3, 9).
inline engine::Vec4 Xw(engine::Vec4 v, float x, float w) { return {x, v.y, v.z, w}; }
inline engine::Vec4 Yz(engine::Vec4 v, float y, float z) { return {v.x, y, z, v.w}; }
inline engine::Vec4 Yw(engine::Vec4 v, float y, float w) { return {v.x, y, v.z, w}; }
inline engine::Vec4 Zw(engine::Vec4 v, float z, float w) { return {v.x, v.y, z, w}; }
// Replaces the spatial part and keeps w, so Xyz(zzzp, 2, 3, 4) is (2, 3, 4, 1).
inline engine::Vec4 Xyz(engine::Vec4 v, float x, float y, float z) { return {x, y, z, v.w}; }
inline engine::Vec4 Xyw(engine::Vec4 v, float x, float y, float w) { return {x, y, v.z, w}; }
inline engine::Vec4 Xzw(engine::Vec4 v, float x, float z, float w) { return {x, v.y, z, w}; }
inline engine::Vec4 Yzw(engine::Vec4 v, float y, float z, float w) { return {v.x, y, z, w}; }
// Multiplies component by component, giving a vector and not a dot product; w takes part like the
// others.
inline engine::Vec4 Mul(engine::Vec4 a, engine::Vec4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
// Divides w as well, so a divisor meant for x, y and z alone needs w = 1. Zero components are not
// checked and yield infinity or NaN under IEEE floats.
inline engine::Vec4 Div(engine::Vec4 a, engine::Vec4 b) { return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w}; }

}  // namespace V4
