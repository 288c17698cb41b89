// Finding the trigger pairs that overlap at the placements a step produced: the
// broad phase is brought up to date, then every candidate pair with a trigger and a
// body is confirmed with an exact contact test (penetration below zero).
#include "engine/physics/PhysicsBackend.h"

namespace engine {
namespace {

// One side of a broad-phase pair: a standalone collider or a body's compound.
struct Side {
  const btCollisionObject* object = nullptr;
  ColliderProxy* collider = nullptr;
  BodyProxy* body = nullptr;  // the body it belongs to (or is)

  explicit Side(const btCollisionObject* o) : object(o) {
    if (o->getUserIndex() == kTagCollider) {
      collider = static_cast<ColliderProxy*>(o->getUserPointer());
      body = collider->body;
    } else if (o->getUserIndex() == kTagBody) {
      body = static_cast<BodyProxy*>(o->getUserPointer());
    }
  }
  bool trigger() const { return collider && collider->trigger; }
};

// Collects the colliders touched on each side, resolving compound children.
struct PairContacts : btCollisionWorld::ContactResultCallback {
  const Side& a;
  const Side& b;
  std::vector<TriggerPair>& out;
  PairContacts(const Side& a_, const Side& b_, std::vector<TriggerPair>& o) : a(a_), b(b_), out(o) {}

  static ColliderProxy* Resolve(const Side& s, int childIndex) {
    if (s.collider) return s.collider;
    if (!s.body || childIndex < 0 || childIndex >= static_cast<int>(s.body->solids.size())) return nullptr;
    return s.body->solids[childIndex];
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper*, int, int index1) override {
    if (cp.getDistance() >= 0) return 0;
    bool straight = w0->getCollisionObject() == a.object;
    ColliderProxy* ca = Resolve(a, straight ? index0 : index1);
    ColliderProxy* cb = Resolve(b, straight ? index1 : index0);
    if (ca && cb) out.push_back(TriggerPair::Of(ca->id, cb->id));
    return 0;
  }
};

}  // namespace

std::vector<TriggerPair> PhysicsBackend::ScanTriggers() {
  world.updateAabbs();
  world.computeOverlappingPairs();
  std::vector<TriggerPair> now;
  btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    Side a(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
    Side b(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
    if (!a.trigger() && !b.trigger()) continue;
    if (!a.body && !b.body) continue;
    if (a.body == b.body) continue;  // volumes of one body never report each other
    PairContacts contacts(a, b, now);
    world.contactPairTest(const_cast<btCollisionObject*>(a.object), const_cast<btCollisionObject*>(b.object),
                          contacts);
  }
  return now;
}

}  // namespace engine
