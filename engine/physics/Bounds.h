// An axis-aligned box in world units (centre and half extents), the shape of a
// collider's world bounds. Plain data; no physics library types.
#pragma once
#include "engine/math/Vector.h"

namespace engine {

struct Bounds {
  Vec3 center{};
  Vec3 extents{};  // half the size on each axis, never negative

  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  bool Contains(Vec3 p) const {
    Vec3 d = p - center;
    return std::fabs(d.x) <= extents.x && std::fabs(d.y) <= extents.y && std::fabs(d.z) <= extents.z;
  }
};

}  // namespace engine
