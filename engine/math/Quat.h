// Unit quaternions for rotation. Euler angles are degrees applied z, then x, then y
// about the fixed axes; positive y turns +z toward +x (left-handed, y up).
#pragma once
#include "engine/math/Vector.h"

namespace engine {

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat Identity() { return {0, 0, 0, 1}; }

  static Quat Euler(Vec3 degrees);
  static Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
  static Quat AngleAxis(float degrees, Vec3 axis);
  // Forward along `forward`, up as close to `up` as the forward allows; identity for a zero forward.
  static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
  static Quat FromToRotation(Vec3 from, Vec3 to);

  // Each angle in [0, 360).
  Vec3 EulerAngles() const;
  Quat Normalized() const;
  void ToAngleAxis(float& degrees, Vec3& axis) const;
};

Quat operator*(Quat a, Quat b);
Vec3 operator*(Quat q, Vec3 v);
inline float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// Equal when they describe (nearly) the same rotation; q and -q are the same rotation.
inline bool operator==(Quat a, Quat b) { return std::fabs(Dot(a, b)) > 0.999999f; }
Quat Inverse(Quat q);
// The angle in degrees between two rotations, 0 ... 180.
float Angle(Quat a, Quat b);
Quat Slerp(Quat a, Quat b, float t);
Quat SlerpUnclamped(Quat a, Quat b, float t);
Quat Lerp(Quat a, Quat b, float t);  // normalised linear blend, t clamped
Quat LerpUnclamped(Quat a, Quat b, float t);
// The unclamped slerp by min(1, maxDegrees / angle); `to` when the angle is 0.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace engine
