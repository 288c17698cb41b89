// Tf's point and direction maps.
#include "toolkit/vector_color_quaternion/Tf.h"

using namespace engine;

// Maps points and directions through a placement, rebuilding the quaternion from Euler angles on
// each use.
Vec3 Tf::Pnt(const Tf& tf, Vec3 pos) { return tf.q() * Scale(pos, tf.s) + tf.t; }

Vec3 Tf::InvPnt(const Tf& tf, Vec3 pos) {
  // Undoes Pnt's steps in reverse: move, turn, then scale. A zero scale component can't be undone
  // and divides by zero.
  Vec3 local = Inverse(tf.q()) * (pos - tf.t);
  return {local.x / tf.s.x, local.y / tf.s.y, local.z / tf.s.z};
}

Vec3 Tf::Dir(Quat rot, Vec3 dir) { return rot * dir; }
Vec3 Tf::Dir(Vec3 rot, Vec3 dir) { return Quat::Euler(rot) * dir; }
Vec3 Tf::Rot(Quat rot, Vec3 pos) { return rot * pos; }
Vec3 Tf::Rot(Vec3 rot, Vec3 pos) { return Quat::Euler(rot) * pos; }

Vec3 Tf::RotAround(const Tf& tf, Vec3 pnt, Vec3 axis, float ang) {
  return Quat::AngleAxis(ang, axis) * (tf.t - pnt) + pnt;
}

Quat Tf::LookAt(Vec3 pos, Vec3 tar) { return Quat::LookRotation(tar - pos); }
