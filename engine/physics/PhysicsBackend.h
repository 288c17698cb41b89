// Private to the physics module: the Bullet world and the per-component proxies that
// mirror colliders and rigid bodies into it. Only engine/physics/*.cpp include this.
// A body's solid colliders are children of the body's compound shape; a solid without
// a body is a static Bullet object. A body with no solid touches nothing: it stays out
// of the Bullet world and is moved by Bullet's own per-body integration. Triggers never push, so they stay out of the
// Bullet world: the trigger scan sweeps every volume itself, and moving a road of triggers costs no broadphase work.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerContacts.h"

namespace engine {

struct BodyProxy;

// Tells Bullet objects apart through their user index.
enum ProxyTag : int { kTagCollider = 1, kTagBody = 2 };

// Broadphase groups: which kinds may pair at all (only pairs that can push).
enum CollisionGroup : int {
  kGroupDynamic = 1,
  kGroupKinematic = 2,
  kGroupStaticSolid = 4,
};

struct ColliderProxy {
  Collider* collider = nullptr;
  int id = 0;
  // What the Bullet side was built from; a difference means a rebuild.
  ColliderShape shape;
  bool trigger = false;
  BodyProxy* body = nullptr;
  bool built = false;
  // Standalone object (trigger, or static solid); null for a solid child of a body.
  // Only static solids are in the Bullet world.
  std::unique_ptr<btCollisionShape> btShape;
  std::unique_ptr<btCollisionObject> object;
  bool inWorld = false;
  uint64_t placedStamp = 0;
  // The volume as the trigger scan sees it after a step: shape (its own, or the body's
  // child), world placement and world bounds. Null shape: no volume this step.
  const btCollisionShape* volumeShape = nullptr;
  btTransform pose;
  btVector3 lo, hi;
  bool swept = false;  // in PhysicsBackend::sweep
};

struct BodyProxy {
  Rigidbody* rb = nullptr;
  std::vector<ColliderProxy*> solids;  // compound child i is solids[i]; null once removed
  std::vector<ColliderShape> solidShapes;
  bool kinematic = false;
  float mass = 1;
  bool built = false;
  Vec3 comOffset{};  // centre of mass in the entity's frame, scaled
  std::vector<std::unique_ptr<btCollisionShape>> childShapes;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btRigidBody> body;
  bool inWorld = false;    // false for a body with no solid volume
  uint64_t seenStamp = 0;  // transform stamp the body last agreed with
  btTransform preStep;
  bool movedByCode = false;  // MovePosition applied this step
  Vec3 pulledVelocity{}, pulledAngular{};
};

struct PhysicsBackend {
  PhysicsBackend();
  ~PhysicsBackend();

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::vector<std::unique_ptr<ColliderProxy>> colliders;
  std::vector<std::unique_ptr<BodyProxy>> bodies;
  std::unordered_map<int, ColliderProxy*> byId;
  // Every volume of the last scan, kept sorted by its bounds' low end along the sweep
  // axis: the order barely changes between steps, so re-sorting is nearly free.
  std::vector<ColliderProxy*> sweep;
  int sweepAxis = 2;
  // A rigid body came or went since the last step: colliders look up their body again.
  bool bodiesChanged = true;
  // A collider or body registered or left since the last Refresh.
  bool topologyChanged = true;
  TriggerContacts contacts;
  // Lists reused from step to step, so a steady step allocates nothing. Taken out while
  // in use.
  std::vector<TriggerPair> scanned;
  TriggerEvents events;
  std::vector<Ref<Behaviour>> listeners;

  // Topology: rebuild what changed since the last step (trigger flag, shapes,
  // bodies added or removed, kinematic flag, mass).
  void Refresh();
  // Static solids follow their transforms into the Bullet world.
  void PlaceStaticSolids();
  // Bodies whose transform was changed by code since the step are moved to it.
  void TeleportMovedBodies();
  void PrepareBodies(Vec3 gravity);
  // The step of the Bullet world, then of the bodies outside it.
  void StepBodies(float dt);
  void FinishBodies();
  // Every volume's placement and bounds as they are now: standalone ones from their
  // transforms, a body's solids from the body.
  void PlaceVolumes();
  // The trigger pairs overlapping at the placements of the last PlaceVolumes, into
  // `out` (cleared first).
  void ScanTriggers(std::vector<TriggerPair>& out);
  ColliderProxy* Find(int id) const;
  void RemoveCollider(ColliderProxy* p);
  void RemoveBody(BodyProxy* p);

 private:
  void BuildStandalone(ColliderProxy& p);
  void DropStandalone(ColliderProxy& p);
  void BuildBody(BodyProxy& b);
  void DropBody(BodyProxy& b);
};

// Conversions and shapes shared by the physics .cpp files.
inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
std::unique_ptr<btCollisionShape> MakeBtShape(const ColliderShape& s);
// Gives a collider its volume for the trigger scan: shape, placement and bounds.
void SetVolume(ColliderProxy& p, const btCollisionShape* shape, const btTransform& pose);
// The collider's solid shapes' volume-weighted centre, in the entity's frame.
Vec3 CenterOfMassOffset(const std::vector<ColliderShape>& solids);

}  // namespace engine
