// The physics system of a World, backed by Bullet: one fixed 0.02 s step per call of
// FixedStep, then trigger enter/stay/exit to the behaviours of both entities; gravity;
// ray casts. Colliders and rigid bodies register themselves while enabled.
#pragma once
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/scene/World.h"

namespace engine {

class Collider;
class Rigidbody;
struct PhysicsBackend;
struct TriggerEvents;

constexpr uint32_t kAllLayers = 0xffffffffu;

struct RaycastHit {
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;
  Collider* collider = nullptr;  // valid until the next step
};

// Trigger timing, per fixed step (placements after the step's simulation):
//   step:        1      2      3      4
//   overlapping: no     yes    yes    no
//   callback:    -      Enter  Stay   Exit
// Deactivating, disabling or destroying either volume while inside ends the pair
// silently; if it comes back while still inside, the next step sends Enter again.
class PhysicsWorld : public WorldSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The world's physics system, added on first use.
  static PhysicsWorld& Of(World& world);

  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 g) { gravity_ = g; }

  void FixedStep(World& world) override;
  // Builds the Bullet side of what registered this frame, so that the frame that made
  // a volume or body pays for it, not the next one.
  void EndFrame(World& world) override;

  // The nearest volume along the ray within maxDistance, on a layer in layerMask.
  // Placements are brought up to date with the transforms first.
  bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
               uint32_t layerMask = kAllLayers, bool hitTriggers = true);

  // Registered rigid bodies and volumes (read-only counts, for leak checks).
  int bodyCount() const;
  int colliderCount() const;
  // Registration, done by the components themselves.
  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);

 private:
  void DispatchTriggers(const TriggerEvents& events);

  Vec3 gravity_{0, -9.81f, 0};
  std::unique_ptr<PhysicsBackend> backend_;
};

}  // namespace engine
