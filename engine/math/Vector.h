// Float and int vectors of 2, 3 and 4 components. Float vectors compare equal when
// the squared length of their difference is below 1e-10, as the platform's do.
#pragma once
#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {

// Supplies the small vector values, and the free functions on them, that the matrix, quaternion
// and colour code builds on. Everything is passed and returned by value; only the compound
// assignments change an operand. Conversions that keep all components, such as Vec2 to Vec3 or
// Vec2i to Vec2, are implicit, while those that drop one are explicit. Lengths are compared
// squared where possible, and very short vectors normalise to zero, a result callers can test for
// instead of meeting a division by zero.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }
  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vec2 Normalized() const;
  static constexpr Vec2 Zero() { return {0, 0}; }
  static constexpr Vec2 One() { return {1, 1}; }
  static constexpr Vec2 Up() { return {0, 1}; }
  static constexpr Vec2 Down() { return {0, -1}; }
  static constexpr Vec2 Left() { return {-1, 0}; }
  static constexpr Vec2 Right() { return {1, 0}; }
};
constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
inline Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
inline Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }
inline Vec2& operator*=(Vec2& a, float s) { return a = a * s; }
// Equal means less than about 1e-5 apart, so equality is not transitive and does not suit hashing
// or strict ordering. A vector with a NaN or infinite component is unequal even to itself.
inline bool operator==(Vec2 a, Vec2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Magnitude(); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
  t = Clamp01(t);
  return a + (b - a) * t;
}
// A t outside 0...1 extrapolates: from 0 to 10, t = 1.5 gives 15.
inline Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// fmin and fmax return the other operand when one is NaN, so a NaN component is dropped if its
// partner is a number.
inline Vec2 Min(Vec2 a, Vec2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
inline Vec2 Max(Vec2 a, Vec2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
// Defined after operator/, which it uses. A length of 1e-5 or less gives the zero vector.
inline Vec2 Vec2::Normalized() const {
  float m = Magnitude();
  return m > 1e-5f ? *this / m : Vec2{};
}

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vec2 can stand where a Vec3 is expected, in the plane z = 0.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr explicit operator Vec2() const { return {x, y}; }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vec3 Normalized() const;
  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Down() { return {0, -1, 0}; }
  static constexpr Vec3 Left() { return {-1, 0, 0}; }
  static constexpr Vec3 Right() { return {1, 0, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
  static constexpr Vec3 Back() { return {0, 0, -1}; }
};
constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vec3 operator*(float s, Vec3 a) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
inline Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
inline Vec3& operator-=(Vec3& a, Vec3 b) { return a = a - b; }
inline Vec3& operator*=(Vec3& a, float s) { return a = a * s; }
inline Vec3& operator/=(Vec3& a, float s) { return a = a / s; }
inline bool operator==(Vec3 a, Vec3 b) { return (a - b).SqrMagnitude() < 1e-10f; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters, as swapping a and b flips the sign. Right x Up gives Forward, and parallel
// vectors give zero.
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Magnitude(); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  t = Clamp01(t);
  return a + (b - a) * t;
}
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline Vec3 Min(Vec3 a, Vec3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
inline Vec3 Max(Vec3 a, Vec3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
inline Vec3 Vec3::Normalized() const {
  float m = Magnitude();
  return m > 1e-5f ? *this / m : Vec3{};
}
// Never overshoots b. A negative maxDelta moves away from it: from 0 toward 10 on x, 3 gives 3 and
// -3 gives -3.
inline Vec3 MoveTowards(Vec3 a, Vec3 b, float maxDelta) {
  Vec3 d = b - a;
  float dist = d.Magnitude();
  // The zero check matters for a negative maxDelta, where equal points would otherwise reach 0 /
  // 0.
  if (dist <= maxDelta || dist == 0.0f) return b;
  return a + d / dist * maxDelta;
}
// Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2, 0,
// 0) is 6 / 4 * 2 = 3 along x.
inline Vec3 Project(Vec3 v, Vec3 onNormal) {
  float sq = Dot(onNormal, onNormal);
  // kEpsilon is the smallest positive float, so this catches only a squared length of 0, including
  // one that underflowed.
  return sq < kEpsilon ? Vec3{} : onNormal * (Dot(v, onNormal) / sq);
}
// A zero planeNormal projects to zero, so v comes back unchanged.
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) { return v - Project(v, planeNormal); }
// The normal must have unit length. Direction (1, -1, 0) against Up has dot -1 and becomes (1, 1,
// 0).
inline Vec3 Reflect(Vec3 dir, Vec3 normal) { return dir - 2.0f * Dot(normal, dir) * normal; }
inline Vec3 ClampMagnitude(Vec3 v, float maxLength) {
  float sq = v.SqrMagnitude();
  // The root is taken only when v is too long, which also keeps a zero vector away from the
  // division. (3, 4, 0) limited to 2.5 becomes (1.5, 2, 0).
  return sq > maxLength * maxLength ? v / std::sqrt(sq) * maxLength : v;
}
// The unsigned angle in degrees, 0 ... 180; 0 when either vector is (nearly) zero.
inline float Angle(Vec3 a, Vec3 b) {
  float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1 for parallel vectors, where acos would return NaN.
  return std::acos(Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}
// Positive when Cross(a, b) points along axis: Forward to Right about Up is +90. A dot of exactly
// 0 keeps the plus sign, so opposite vectors give +180.
inline float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) {
  float angle = Angle(a, b);
  return Dot(axis, Cross(a, b)) < 0.0f ? -angle : angle;
}

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vec4() = default;
  constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // The default w = 0 makes v a direction that a matrix does not translate; pass 1 for a point, as
  // Mat4::MultiplyPoint does.
  constexpr Vec4(Vec3 v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}
  constexpr explicit operator Vec3() const { return {x, y, z}; }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};
constexpr Vec4 operator+(Vec4 a, Vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vec4 operator-(Vec4 a, Vec4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vec4 operator-(Vec4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vec4 operator*(Vec4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vec4 operator*(float s, Vec4 a) { return a * s; }
constexpr Vec4 operator/(Vec4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
inline bool operator==(Vec4 a, Vec4 b) { return (a - b).SqrMagnitude() < 1e-10f; }
inline float Dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
inline Vec4 Lerp(Vec4 a, Vec4 b, float t) {
  t = Clamp01(t);
  return a + (b - a) * t;
}

struct Vec2i {
  int x = 0, y = 0;
  constexpr Vec2i() = default;
  constexpr Vec2i(int x_, int y_) : x(x_), y(y_) {}
  // Floats hold whole numbers exactly only up to 2^24, so 16777217 becomes 16777216.
  constexpr operator Vec2() const { return {float(x), float(y)}; }
  // Exact comparison, unlike the float vectors.
  constexpr bool operator==(const Vec2i&) const = default;
};
// Results must fit in an int, as signed overflow is undefined; the same holds for Vec3i.
constexpr Vec2i operator+(Vec2i a, Vec2i b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2i operator-(Vec2i a, Vec2i b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2i operator*(Vec2i a, int s) { return {a.x * s, a.y * s}; }

struct Vec3i {
  int x = 0, y = 0, z = 0;
  constexpr Vec3i() = default;
  constexpr Vec3i(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr operator Vec3() const { return {float(x), float(y), float(z)}; }
  constexpr bool operator==(const Vec3i&) const = default;
};
constexpr Vec3i operator+(Vec3i a, Vec3i b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3i operator-(Vec3i a, Vec3i b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3i operator*(Vec3i a, int s) { return {a.x * s, a.y * s, a.z * s}; }

}  // namespace engine
