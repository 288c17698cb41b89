// Rigid bodies around the Bullet step: transform changes and requests go in before
// it; the simulated placement and velocities come back after it, with frozen axes
// held exactly where they were.
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsBackend.h"
#include "engine/scene/Entity.h"

namespace engine {
namespace {

using RC = RigidbodyConstraints;

btVector3 FreeAxes(RC flags, RC x, RC y, RC z) {
  return {HasAll(flags, x) ? 0.0f : 1.0f, HasAll(flags, y) ? 0.0f : 1.0f, HasAll(flags, z) ? 0.0f : 1.0f};
}
btVector3 LinearFactor(RC c) { return FreeAxes(c, RC::FreezePositionX, RC::FreezePositionY, RC::FreezePositionZ); }
btVector3 AngularFactor(RC c) { return FreeAxes(c, RC::FreezeRotationX, RC::FreezeRotationY, RC::FreezeRotationZ); }

btTransform PoseAt(const Transform& t, Vec3 position, Vec3 comOffset) {
  Quat q = t.rotation();
  return btTransform(ToBt(q), ToBt(position + q * comOffset));
}

void ApplyForce(btRigidBody& body, float mass, const Rigidbody::PendingForce& f) {
  bool scaled = f.mode == ForceMode::Acceleration || f.mode == ForceMode::VelocityChange;
  btVector3 v = ToBt(scaled ? f.force * mass : f.force);
  btVector3 rel = f.atPoint ? ToBt(f.point) - body.getCenterOfMassPosition() : btVector3(0, 0, 0);
  // The torque is taken from the whole force: Bullet's own at-point calls would
  // drop it on frozen position axes.
  btVector3 torque = rel.cross(v);
  if (f.mode == ForceMode::Force || f.mode == ForceMode::Acceleration) {
    body.applyCentralForce(v);
    body.applyTorque(torque);
  } else {
    body.applyCentralImpulse(v);
    body.applyTorqueImpulse(torque);
  }
}

// Brings the transform in line with the body (minus the centre-of-mass offset).
void WriteBack(BodyProxy& b, const btTransform& pose, bool withRotation) {
  Transform& t = b.rb->transform();
  Quat q = withRotation ? FromBt(pose.getRotation()) : t.rotation();
  if (withRotation) t.SetRotation(q);
  t.SetPosition(FromBt(pose.getOrigin()) - q * b.comOffset);
  b.seenStamp = t.changeStamp();
}

}  // namespace

void PhysicsBackend::TeleportMovedBodies() {
  for (auto& b : bodies) {
    const Transform& t = b->rb->transform();
    uint64_t stamp = t.changeStamp();
    if (!b->body || stamp == b->seenStamp) continue;
    btTransform pose = PoseAt(t, t.position(), b->comOffset);
    b->body->setWorldTransform(pose);
    b->body->setInterpolationWorldTransform(pose);
    b->body->activate();
    b->seenStamp = stamp;
  }
}

void PhysicsBackend::PrepareBodies(Vec3 gravity) {
  for (auto& bp : bodies) {
    BodyProxy& b = *bp;
    if (!b.body) continue;
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    b.movedByCode = rb.hasMoveTarget_;
    if (rb.hasMoveTarget_) {
      // A kinematic body keeps its interpolation pose, so Bullet derives the
      // velocity it pushes with from this move.
      btTransform pose = PoseAt(rb.transform(), rb.moveTarget_, b.comOffset);
      body.setWorldTransform(pose);
      if (!b.kinematic) body.setInterpolationWorldTransform(pose);
      body.activate();
      rb.hasMoveTarget_ = false;
    }
    if (b.kinematic) {
      rb.pendingForces_.clear();
      rb.sleepRequest_ = Rigidbody::SleepRequest::None;
      continue;
    }
    btVector3 lin = LinearFactor(rb.constraints), ang = AngularFactor(rb.constraints);
    body.setLinearFactor(lin);
    body.setAngularFactor(ang);
    Vec3 v = Scale(rb.velocity, FromBt(lin)), w = Scale(rb.angularVelocity, FromBt(ang));
    bool wake = !rb.pendingForces_.empty() || !(v == b.pulledVelocity) || !(w == b.pulledAngular) ||
                rb.sleepRequest_ == Rigidbody::SleepRequest::Wake;
    body.setLinearVelocity(ToBt(v));
    body.setAngularVelocity(ToBt(w));
    body.setGravity(ToBt(rb.useGravity ? gravity : Vec3{}));
    body.setDamping(1.0f - std::exp(-std::max(rb.drag, 0.0f)), 1.0f - std::exp(-std::max(rb.angularDrag, 0.0f)));
    for (const auto& f : rb.pendingForces_) ApplyForce(body, std::max(rb.mass, 1e-4f), f);
    rb.pendingForces_.clear();
    if (rb.sleepRequest_ == Rigidbody::SleepRequest::Sleep)
      body.setActivationState(ISLAND_SLEEPING);
    else if (wake)
      body.activate(true);
    rb.sleepRequest_ = Rigidbody::SleepRequest::None;
    b.preStep = body.getWorldTransform();
  }
}

// A body outside the world has no contacts, so the world's collision and solver passes
// would do nothing for it; it gets the rest of the world's step, in the same order:
// gravity, damping, velocities from forces, the move, forces cleared, falling asleep.
void PhysicsBackend::StepBodies(float dt) {
  if (world.getNumCollisionObjects() > 0) world.stepSimulation(dt, 0);
  for (auto& b : bodies) {
    if (!b->body || b->inWorld || b->kinematic) continue;
    btRigidBody& body = *b->body;
    if (body.isActive()) {
      body.applyGravity();
      body.applyDamping(dt);
      body.integrateVelocities(dt);
      btTransform pose;
      body.predictIntegratedTransform(dt, pose);
      body.proceedToTransform(pose);
      body.updateDeactivation(dt);
      if (body.wantsSleeping()) {
        body.setActivationState(ISLAND_SLEEPING);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
      }
    }
    body.clearForces();
  }
}

void PhysicsBackend::FinishBodies() {
  for (auto& bp : bodies) {
    BodyProxy& b = *bp;
    if (!b.body) continue;
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    if (b.kinematic) {
      if (b.movedByCode) WriteBack(b, body.getWorldTransform(), false);
      continue;
    }
    if (body.getActivationState() == ISLAND_SLEEPING) {
      rb.velocity = rb.angularVelocity = b.pulledVelocity = b.pulledAngular = Vec3{};
      if (b.movedByCode) WriteBack(b, body.getWorldTransform(), true);
      continue;
    }
    // Frozen axes: put back what the solver's corrections may have nudged.
    btTransform pose = body.getWorldTransform();
    btVector3 lin = body.getLinearFactor();
    btVector3 origin = pose.getOrigin();
    for (int i = 0; i < 3; ++i)
      if (lin[i] == 0) origin[i] = b.preStep.getOrigin()[i];
    pose.setOrigin(origin);
    if (HasAll(rb.constraints, RC::FreezeRotation)) pose.setBasis(b.preStep.getBasis());
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.setLinearVelocity(body.getLinearVelocity() * lin);
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    rb.velocity = b.pulledVelocity = FromBt(body.getLinearVelocity());
    rb.angularVelocity = b.pulledAngular = FromBt(body.getAngularVelocity());
    WriteBack(b, pose, true);
  }
}

}  // namespace engine
