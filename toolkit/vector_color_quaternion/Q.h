// Q: short names for the engine's quaternion operations. Angles in degrees; Euler
// angles turn z, then x, then y about the fixed axes.
#pragma once
#include "engine/math/Quat.h"

namespace Q {

inline constexpr engine::Quat O{0, 0, 0, 1};  // the identity rotation

// 0 when the dot product exceeds 0.999999, else 2 acos(min(|dot|, 1)) in degrees.
float Ang(engine::Quat a, engine::Quat b);
engine::Quat AngAxis(float angle, engine::Vec3 axis);
float Dot(engine::Quat a, engine::Quat b);
engine::Quat Euler(engine::Vec3 v);
engine::Quat Euler(float x, float y, float z);
engine::Quat FromToRot(engine::Vec3 fromDir, engine::Vec3 toDir);
engine::Quat Inv(engine::Quat rot);
engine::Quat Lerp(engine::Quat a, engine::Quat b, float t);
engine::Quat UnLerp(engine::Quat a, engine::Quat b, float t);
engine::Quat LookRot(engine::Vec3 fwd);
engine::Quat LookRot(engine::Vec3 fwd, engine::Vec3 up);
engine::Quat Nor(engine::Quat q);
engine::Quat Rot(engine::Quat a, engine::Quat b, float d);
engine::Quat Slerp(engine::Quat a, engine::Quat b, float t);
engine::Quat UnSlerp(engine::Quat a, engine::Quat b, float t);

}  // namespace Q
