// Collider shapes, world bounds and nearest points, and registration with the
// world's physics while enabled.
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Entity.h"

namespace engine {
namespace {

constexpr float kMinExtent = 1e-3f;

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// The shape's centre in world space.
Vec3 WorldCenter(const Transform& t, const ColliderShape& s) { return t.position() + t.rotation() * s.center; }

}  // namespace

// Covers a collider destroyed while still registered. Remove clears physics_, so nothing happens
// here if OnDisable has already run.
Collider::~Collider() {
  if (physics_) physics_->Remove(*this);
}

void Collider::OnEnable() { PhysicsWorld::Of(world()).Add(*this); }

void Collider::OnDisable() {
  if (physics_) physics_->Remove(*this);
}

// A disabled Rigidbody counts as none, which makes the collider static.
Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* rb = entity().GetComponent<Rigidbody>();
  return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

Bounds Collider::bounds() const {
  ColliderShape s = Shape();
  const Transform& t = transform();
  Bounds b;
  b.center = WorldCenter(t, s);
  if (s.kind == ColliderShape::Kind::Sphere) {
    b.extents = {s.radius, s.radius, s.radius};
    return b;
  }
  // Extents of a rotated box: each world axis gathers |R| times the half extents.
  Quat q = t.rotation();
  // Half extents (1, 2, 0.5) turned 90° about z give (0, 1, 0), (2, 0, 0) and (0, 0, 0.5), which
  // add up to (2, 1, 0.5).
  Vec3 ax = Abs(q * Vec3{s.halfExtents.x, 0, 0});
  Vec3 ay = Abs(q * Vec3{0, s.halfExtents.y, 0});
  Vec3 az = Abs(q * Vec3{0, 0, s.halfExtents.z});
  b.extents = ax + ay + az;
  return b;
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  ColliderShape s = Shape();
  const Transform& t = transform();
  Vec3 c = WorldCenter(t, s);
  if (s.kind == ColliderShape::Kind::Sphere) {
    Vec3 d = point - c;
    float dist = d.Magnitude();
    // The inside test also guards the division: the radius is at least kMinExtent, so a point at
    // the centre returns before dist = 0 is used.
    return dist <= s.radius ? point : c + d / dist * s.radius;
  }
  Quat q = t.rotation();
  // In the box's own axes the nearest point is a clamp per axis.
  Vec3 local = Inverse(q) * (point - c);
  Vec3 h = s.halfExtents;
  Vec3 clamped{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
  // An inside point is returned untouched rather than rotated there and back, so rounding can't
  // shift it.
  return clamped == local ? point : c + q * clamped;
}

ColliderShape BoxCollider::Shape() const {
  Vec3 scale = transform().lossyScale();
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = Scale(center, scale);
  // Abs keeps mirrored scales valid: size 2 at scale -3 gives a half extent of 3.
  s.halfExtents = Max(Abs(Scale(size, scale)) * 0.5f, {kMinExtent, kMinExtent, kMinExtent});
  return s;
}

ColliderShape SphereCollider::Shape() const {
  Vec3 scale = Abs(transform().lossyScale());
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  // The centre takes the signed scale, so it mirrors with the entity, while the radius uses
  // absolute values: radius 0.5 at scale (1, -4, 2) becomes 2.
  s.center = Scale(center, transform().lossyScale());
  s.radius = std::max(std::fabs(radius) * std::max({scale.x, scale.y, scale.z}), kMinExtent);
  return s;
}

}  // namespace engine
