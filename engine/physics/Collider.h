// Trigger and solid volumes: the Collider base and its box and sphere kinds. A
// collider follows its entity's world placement and lossy scale every physics step;
// it joins the Rigidbody on its own entity, and without one it is static.
#pragma once
#include "engine/physics/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderProxy;

// A collider's shape in its entity's frame with the entity's lossy scale applied
// (position and rotation not applied). Units: world units.
struct ColliderShape {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Box;
  Vec3 center{};
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // boxes
  float radius = 0.5f;                 // spheres
  bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
 public:
  ~Collider() override;

  // A trigger reports volumes inside it and never pushes anything.
  bool isTrigger = false;

  // World-space axis-aligned bounds from the entity's current placement.
  Bounds bounds() const;
  // The enabled Rigidbody on the same entity, or null (a static collider).
  Rigidbody* attachedRigidbody() const;
  // The point of the volume nearest to `point` (the point itself when inside).
  Vec3 ClosestPoint(Vec3 point) const;
  // The scaled shape; degenerate sizes are raised to a small minimum.
  virtual ColliderShape Shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsBackend;
  PhysicsWorld* physics_ = nullptr;  // set while registered
  ColliderProxy* proxy_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  Vec3 center{};       // in the entity's local frame
  Vec3 size{1, 1, 1};  // full size in the entity's local frame
  ColliderShape Shape() const override;
};

class SphereCollider : public Collider {
 public:
  Vec3 center{};
  float radius = 0.5f;  // scaled by the largest axis of the lossy scale
  ColliderShape Shape() const override;
};

}  // namespace engine
