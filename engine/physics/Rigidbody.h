// A rigid body on an entity: simulated by the physics step (or moved by code when
// kinematic), writing its placement back to the entity's transform after each step.
// Values are plain members read before and refreshed after every step. SI units.
#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
struct BodyProxy;

// Freeze flags: world-axis position and rotation locks.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasAll(RigidbodyConstraints flags, RigidbodyConstraints wanted) { return (flags & wanted) == wanted; }

enum class ForceMode {
  Force,           // newtons, applied over the next step (mass-scaled)
  Acceleration,    // m/s², applied over the next step, mass ignored
  Impulse,         // N·s, applied at once at the next step (mass-scaled)
  VelocityChange,  // m/s, applied at once at the next step, mass ignored
};

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  Vec3 velocity{};         // m/s, of the centre of mass
  Vec3 angularVelocity{};  // rad/s, world axes
  bool useGravity = true;
  bool isKinematic = false;  // moved only by code; pushes dynamic bodies
  float mass = 1;            // kg; values below 1e-4 are raised to it
  float drag = 0;            // linear damping, 1/s
  float angularDrag = 0.05f;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  // The entity's world position; setting it moves the transform now and the body
  // jumps there (no sweep, velocity kept) before the next step or ray cast.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  // Moves the body to `p` during the next step (a kinematic body pushes what it meets).
  void MovePosition(Vec3 p);
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  // Pushes away from `centre`: at the body's point nearest the centre (the centre of
  // mass when the centre is inside), magnitude force × (1 − distance / radius), none
  // beyond the radius; radius 0 means full force at any distance.
  void AddExplosionForce(float force, Vec3 centre, float radius, ForceMode mode = ForceMode::Force);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  // The centre of mass in world space.
  Vec3 worldCenterOfMass() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsBackend;

 public:
  // A force request waiting for the next step (read by the physics module).
  struct PendingForce {
    Vec3 force;
    Vec3 point;  // world point of application
    bool atPoint;
    ForceMode mode;
  };

 private:
  PhysicsWorld* physics_ = nullptr;
  BodyProxy* proxy_ = nullptr;
  std::vector<PendingForce> pendingForces_;
  bool hasMoveTarget_ = false;
  Vec3 moveTarget_{};
  enum class SleepRequest { None, Sleep, Wake } sleepRequest_ = SleepRequest::None;
};

}  // namespace engine
