// Finding the trigger pairs that overlap at the placements a step produced: the
// broad phase is brought up to date, then every cached candidate pair with a trigger and a
// body is confirmed volume by volume with an exact test (penetration below zero).
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/PhysicsBackend.h"

namespace engine {
namespace {

// One volume of a broad-phase pair: a standalone collider or a body's compound child.
struct Volume {
  ColliderProxy* collider;
  const btCollisionShape* shape;
  btTransform pose;
};

// One side of a broad-phase pair.
struct Side {
  const btCollisionObject* object = nullptr;
  ColliderProxy* collider = nullptr;  // a standalone collider
  BodyProxy* body = nullptr;          // the body it belongs to (or is)

  explicit Side(const btCollisionObject* o) : object(o) {
    if (o->getUserIndex() == kTagCollider) {
      collider = static_cast<ColliderProxy*>(o->getUserPointer());
      body = collider->body;
    } else if (o->getUserIndex() == kTagBody) {
      body = static_cast<BodyProxy*>(o->getUserPointer());
    }
  }
  bool trigger() const { return collider && collider->trigger; }

  std::vector<Volume> Volumes() const {
    if (collider) return {{collider, object->getCollisionShape(), object->getWorldTransform()}};
    std::vector<Volume> out;
    if (!object->getCollisionShape()->isCompound()) {
      if (!body->solids.empty() && body->solids[0])
        out.push_back({body->solids[0], object->getCollisionShape(), object->getWorldTransform()});
      return out;
    }
    auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
    for (int i = 0; i < compound->getNumChildShapes() && i < static_cast<int>(body->solids.size()); ++i)
      if (body->solids[i])
        out.push_back({body->solids[i], compound->getChildShape(i),
                       object->getWorldTransform() * compound->getChildTransform(i)});
    return out;
  }
};

// Keeps the deepest penetration the narrow phase reports.
struct DeepestPoint : btManifoldResult {
  btScalar deepest = BT_LARGE_FLOAT;
  DeepestPoint(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) : btManifoldResult(a, b) {}
  void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
    deepest = std::min(deepest, depth);
  }
};

bool Penetrate(btCollisionWorld& world, const Side& sa, const Volume& a, const Side& sb, const Volume& b) {
  btCollisionObjectWrapper wa(nullptr, a.shape, sa.object, a.pose, -1, -1);
  btCollisionObjectWrapper wb(nullptr, b.shape, sb.object, b.pose, -1, -1);
  btDispatcher& dispatcher = *world.getDispatcher();
  btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&wa, &wb, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
  if (!algorithm) return false;
  DeepestPoint result(&wa, &wb);
  algorithm->processCollision(&wa, &wb, world.getDispatchInfo(), &result);
  algorithm->~btCollisionAlgorithm();
  dispatcher.freeCollisionAlgorithm(algorithm);
  return result.deepest < 0;
}

}  // namespace

std::vector<TriggerPair> PhysicsBackend::ScanTriggers() {
  // Re-bounding what the step moved (active bodies, triggers riding on bodies) adds
  // their new pairs to the cache at once; pairs gone stale fail the exact test.
  world.updateAabbs();
  std::vector<TriggerPair> now;
  btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    Side a(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
    Side b(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
    if (!a.trigger() && !b.trigger()) continue;
    if (!a.body && !b.body) continue;
    if (a.body == b.body) continue;  // volumes of one body never report each other
    for (const Volume& va : a.Volumes())
      for (const Volume& vb : b.Volumes())
        if (Penetrate(world, a, va, b, vb)) now.push_back(TriggerPair::Of(va.collider->id, vb.collider->id));
  }
  return now;
}

}  // namespace engine
