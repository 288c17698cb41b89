// V2: constants and component helpers for the engine's float 2-vector. Pattern
// constants name one letter per component: n -1, z 0, p +1 (V2::pn is (1, -1)).
#pragma once
#include "engine/math/Vector.h"

namespace V2 {

inline constexpr engine::Vec2 l{-1, 0}, r{1, 0}, d{0, -1}, u{0, 1};
inline constexpr engine::Vec2 O{0, 0}, I{1, 1};
inline constexpr engine::Vec2 negInf{-engine::kInfinity, -engine::kInfinity};
inline constexpr engine::Vec2 posInf{engine::kInfinity, engine::kInfinity};
inline constexpr engine::Vec2 nn{-1, -1}, nz{-1, 0}, np{-1, 1};
inline constexpr engine::Vec2 zn{0, -1}, zz{0, 0}, zp{0, 1};
inline constexpr engine::Vec2 pn{1, -1}, pz{1, 0}, pp{1, 1};

inline engine::Vec2 X(engine::Vec2 v, float x) { return {x, v.y}; }
inline engine::Vec2 Y(engine::Vec2 v, float y) { return {v.x, y}; }
inline engine::Vec2 Mul(engine::Vec2 a, engine::Vec2 b) { return {a.x * b.x, a.y * b.y}; }
inline engine::Vec2 Div(engine::Vec2 a, engine::Vec2 b) { return {a.x / b.x, a.y / b.y}; }

}  // namespace V2
