// V2I: constants and component helpers for the engine's int 2-vector; division
// truncates toward zero. Pattern constants as in V2 (n -1, z 0, p +1).
#pragma once
#include "engine/math/Vector.h"

namespace V2I {

inline constexpr engine::Vec2i l{-1, 0}, r{1, 0}, d{0, -1}, u{0, 1};
inline constexpr engine::Vec2i O{0, 0}, I{1, 1};
inline constexpr engine::Vec2i nn{-1, -1}, nz{-1, 0}, np{-1, 1};
inline constexpr engine::Vec2i zn{0, -1}, zz{0, 0}, zp{0, 1};
inline constexpr engine::Vec2i pn{1, -1}, pz{1, 0}, pp{1, 1};

inline engine::Vec2i X(engine::Vec2i v, int x) { return {x, v.y}; }
inline engine::Vec2i Y(engine::Vec2i v, int y) { return {v.x, y}; }
inline engine::Vec2i Mul(engine::Vec2i a, engine::Vec2i b) { return {a.x * b.x, a.y * b.y}; }
// Throws engine::ProgrammingError for a zero divisor component.
engine::Vec2i Div(engine::Vec2i a, engine::Vec2i b);

}  // namespace V2I
