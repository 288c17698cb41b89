// Rigid body operations: they record requests (forces, moves, sleep) that the next
// physics step applies, so they work the same before the body's first step.
#include "engine/physics/Rigidbody.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Explosion.h"
#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Entity.h"

namespace engine {

// Registers the body with its PhysicsWorld while enabled and stores what callers ask of it until a
// step reads it. Forces queue up in order, while a move target and a sleep request have one slot
// each, where the latest call wins. AddExplosionForce reduces the enabled colliders to one nearest
// point and ends as an ordinary force at a point.
Rigidbody::~Rigidbody() {
  if (physics_) physics_->Remove(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Of(world()).Add(*this); }

void Rigidbody::OnDisable() {
  if (physics_) physics_->Remove(*this);
}

Vec3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::SetPosition(Vec3 p) {
  transform().SetPosition(p);
  // Drops a waiting MovePosition, whose older target would otherwise still apply at the next step.
  hasMoveTarget_ = false;
}

void Rigidbody::MovePosition(Vec3 p) {
  hasMoveTarget_ = true;
  moveTarget_ = p;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) { pendingForces_.push_back({force, {}, false, mode}); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  pendingForces_.push_back({force, worldPoint, true, mode});
}

void Rigidbody::AddExplosionForce(float force, Vec3 centre, float radius, ForceMode mode) {
  Vec3 com = worldCenterOfMass();
  // Remains the centre of mass when no collider is enabled.
  Vec3 nearest = com;
  bool inside = false;
  float best = std::numeric_limits<float>::infinity();
  for (Collider* c : entity().GetComponents<Collider>()) {
    if (!c->enabled()) continue;
    Vec3 p = c->ClosestPoint(centre);
    float d = Distance(p, centre);
    if (d < 1e-6f) inside = true;
    if (d < best) best = d, nearest = p;
  }
  ExplosionPush push = ComputeExplosionPush(force, centre, radius, nearest, inside, com);
  if (push.applies) AddForceAtPosition(push.force, push.point, mode);
}

void Rigidbody::Sleep() {
  sleepRequest_ = SleepRequest::Sleep;
  velocity = angularVelocity = Vec3{};
  // Forces queued before Sleep are lost; those added after it stay in the queue.
  pendingForces_.clear();
}

void Rigidbody::WakeUp() { sleepRequest_ = SleepRequest::Wake; }

bool Rigidbody::IsSleeping() const {
  // A waiting request answers first, so IsSleeping is true right after Sleep, even before a Bullet
  // body exists.
  if (sleepRequest_ != SleepRequest::None) return sleepRequest_ == SleepRequest::Sleep;
  return proxy_ && proxy_->body && proxy_->body->getActivationState() == ISLAND_SLEEPING;
}

Vec3 Rigidbody::worldCenterOfMass() const {
  std::vector<ColliderShape> solids;
  for (Collider* c : entity().GetComponents<Collider>())
    if (c->enabled() && !c->isTrigger) solids.push_back(c->Shape());
  // The offset is in the entity's own axes, so it is rotated before the position is added.
  return transform().position() + transform().rotation() * CenterOfMassOffset(solids);
}

}  // namespace engine
