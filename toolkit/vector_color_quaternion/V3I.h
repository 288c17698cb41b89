// V3I: constants and component helpers for the engine's int 3-vector; division
// truncates toward zero. Pattern constants as in V3 (n -1, z 0, p +1).
#pragma once
#include "engine/math/Vector.h"

namespace V3I {

inline constexpr engine::Vec3i l{-1, 0, 0}, r{1, 0, 0}, d{0, -1, 0}, u{0, 1, 0}, b{0, 0, -1}, f{0, 0, 1};
inline constexpr engine::Vec3i O{0, 0, 0}, I{1, 1, 1};
inline constexpr engine::Vec3i nnn{-1, -1, -1}, nnz{-1, -1, 0}, nnp{-1, -1, 1};
inline constexpr engine::Vec3i nzn{-1, 0, -1}, nzz{-1, 0, 0}, nzp{-1, 0, 1};
inline constexpr engine::Vec3i npn{-1, 1, -1}, npz{-1, 1, 0}, npp{-1, 1, 1};
inline constexpr engine::Vec3i znn{0, -1, -1}, znz{0, -1, 0}, znp{0, -1, 1};
inline constexpr engine::Vec3i zzn{0, 0, -1}, zzz{0, 0, 0}, zzp{0, 0, 1};
inline constexpr engine::Vec3i zpn{0, 1, -1}, zpz{0, 1, 0}, zpp{0, 1, 1};
inline constexpr engine::Vec3i pnn{1, -1, -1}, pnz{1, -1, 0}, pnp{1, -1, 1};
inline constexpr engine::Vec3i pzn{1, 0, -1}, pzz{1, 0, 0}, pzp{1, 0, 1};
inline constexpr engine::Vec3i ppn{1, 1, -1}, ppz{1, 1, 0}, ppp{1, 1, 1};

inline engine::Vec3i X(engine::Vec3i v, int x) { return {x, v.y, v.z}; }
inline engine::Vec3i Y(engine::Vec3i v, int y) { return {v.x, y, v.z}; }
inline engine::Vec3i Z(engine::Vec3i v, int z) { return {v.x, v.y, z}; }
inline engine::Vec3i Xy(engine::Vec3i v, int x, int y) { return {x, y, v.z}; }
inline engine::Vec3i Xz(engine::Vec3i v, int x, int z) { return {x, v.y, z}; }
inline engine::Vec3i Yz(engine::Vec3i v, int y, int z) { return {v.x, y, z}; }
inline engine::Vec3i Mul(engine::Vec3i a, engine::Vec3i b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Throws engine::ProgrammingError for a zero divisor component.
engine::Vec3i Div(engine::Vec3i a, engine::Vec3i b);

}  // namespace V3I
