// Tf: a placement record of position t, Euler rotation r (degrees, z then x then y)
// and scale s, with the point and direction maps it describes.
#pragma once
#include "engine/math/Quat.h"

struct Tf {
  engine::Vec3 t{0, 0, 0};
  engine::Vec3 r{0, 0, 0};
  engine::Vec3 s{1, 1, 1};

  Tf() = default;
  explicit Tf(engine::Vec3 t_) : t(t_) {}
  Tf(engine::Vec3 t_, engine::Vec3 r_, engine::Vec3 s_ = {1, 1, 1}) : t(t_), r(r_), s(s_) {}
  // r := the quaternion's Euler angles, each in 0 ... 360.
  Tf(engine::Vec3 t_, engine::Quat r_, engine::Vec3 s_ = {1, 1, 1}) : t(t_), r(r_.EulerAngles()), s(s_) {}

  engine::Quat q() const { return engine::Quat::Euler(r); }
  void Set(engine::Vec3 t_, engine::Vec3 r_, engine::Vec3 s_) {
    t = t_;
    r = r_;
    s = s_;
  }

  // Local point to world: scaled by s, turned by q, moved by t; InvPnt undoes it.
  static engine::Vec3 Pnt(const Tf& tf, engine::Vec3 pos);
  static engine::Vec3 InvPnt(const Tf& tf, engine::Vec3 pos);
  static engine::Vec3 Dir(engine::Quat rot, engine::Vec3 dir);
  static engine::Vec3 Dir(engine::Vec3 rot, engine::Vec3 dir);
  static engine::Vec3 Rot(engine::Quat rot, engine::Vec3 pos);
  static engine::Vec3 Rot(engine::Vec3 rot, engine::Vec3 pos);
  // The point tf.t turned by ang degrees about axis through pnt; tf is unchanged.
  static engine::Vec3 RotAround(const Tf& tf, engine::Vec3 pnt, engine::Vec3 axis, float ang);
  static engine::Quat LookAt(engine::Vec3 pos, engine::Vec3 tar);
};
