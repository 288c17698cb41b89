// Finding the trigger pairs that overlap at the placements a step produced: the
// broad phase is brought up to date, then every cached candidate pair with a trigger and a
// body is confirmed volume by volume with an exact test (penetration below zero).
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <optional>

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

  // Calls fn for each volume of this side: the collider, or the body's solid shapes.
  template <class Fn>
  void ForEachVolume(Fn&& fn) const {
    if (collider) {
      fn(Volume{collider, object->getCollisionShape(), object->getWorldTransform()});
      return;
    }
    if (!object->getCollisionShape()->isCompound()) {
      if (!body->solids.empty() && body->solids[0])
        fn(Volume{body->solids[0], object->getCollisionShape(), object->getWorldTransform()});
      return;
    }
    auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
    for (int i = 0; i < compound->getNumChildShapes() && i < static_cast<int>(body->solids.size()); ++i)
      if (body->solids[i])
        fn(Volume{body->solids[i], compound->getChildShape(i),
                  object->getWorldTransform() * compound->getChildTransform(i)});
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

// Boxes and spheres are all that colliders make, and their overlap has closed forms,
// far cheaper than the general narrow phase. Strict overlap: touching is not inside.
float SphereRadius(const Volume& v) { return static_cast<const btSphereShape*>(v.shape)->getRadius(); }
btVector3 BoxHalfExtents(const Volume& v) { return static_cast<const btBoxShape*>(v.shape)->getHalfExtentsWithMargin(); }

bool SphereBox(const Volume& sphere, const Volume& box) {
  btVector3 local = box.pose.invXform(sphere.pose.getOrigin());
  btVector3 h = BoxHalfExtents(box);
  btVector3 nearest(btClamped(local.x(), -h.x(), h.x()), btClamped(local.y(), -h.y(), h.y()),
                    btClamped(local.z(), -h.z(), h.z()));
  float r = SphereRadius(sphere);
  return (local - nearest).length2() < r * r;
}

// Separating-axis test of two oriented boxes: the 3 + 3 face axes and 9 edge axes.
bool BoxBox(const Volume& a, const Volume& b) {
  const btMatrix3x3& ra = a.pose.getBasis();
  const btMatrix3x3& rb = b.pose.getBasis();
  btVector3 ha = BoxHalfExtents(a), hb = BoxHalfExtents(b);
  btMatrix3x3 r, absR;  // b's axes in a's frame
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = ra.getColumn(i).dot(rb.getColumn(j));
      absR[i][j] = std::fabs(r[i][j]) + 1e-6f;  // parallel edges give a zero cross product
    }
  btVector3 d = b.pose.getOrigin() - a.pose.getOrigin();
  btVector3 t(d.dot(ra.getColumn(0)), d.dot(ra.getColumn(1)), d.dot(ra.getColumn(2)));
  for (int i = 0; i < 3; ++i)
    if (std::fabs(t[i]) >= ha[i] + hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2]) return false;
  for (int j = 0; j < 3; ++j)
    if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) >=
        ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j] + hb[j])
      return false;
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float dist = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
      float reach = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j] + hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
      if (dist >= reach) return false;
    }
  }
  return true;
}

// Null when the pair is not two boxes or spheres.
std::optional<bool> ClosedFormOverlap(const Volume& a, const Volume& b) {
  int ta = a.shape->getShapeType(), tb = b.shape->getShapeType();
  bool sa = ta == SPHERE_SHAPE_PROXYTYPE, sb = tb == SPHERE_SHAPE_PROXYTYPE;
  bool ba = ta == BOX_SHAPE_PROXYTYPE, bb = tb == BOX_SHAPE_PROXYTYPE;
  if (sa && sb) {
    float reach = SphereRadius(a) + SphereRadius(b);
    return (a.pose.getOrigin() - b.pose.getOrigin()).length2() < reach * reach;
  }
  if (sa && bb) return SphereBox(a, b);
  if (ba && sb) return SphereBox(b, a);
  if (ba && bb) return BoxBox(a, b);
  return std::nullopt;
}

bool Penetrate(btCollisionWorld& world, const Side& sa, const Volume& a, const Side& sb, const Volume& b) {
  if (std::optional<bool> closed = ClosedFormOverlap(a, b)) return *closed;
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

void PhysicsBackend::ScanTriggers(std::vector<TriggerPair>& now) {
  // Re-bounding what the step moved (active bodies, triggers riding on bodies) adds
  // their new pairs to the cache at once; pairs gone stale fail the exact test.
  world.updateAabbs();
  now.clear();
  btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    Side a(static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject));
    Side b(static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject));
    if (!a.trigger() && !b.trigger()) continue;
    if (!a.body && !b.body) continue;
    if (a.body == b.body) continue;  // volumes of one body never report each other
    a.ForEachVolume([&](const Volume& va) {
      b.ForEachVolume([&](const Volume& vb) {
        if (Penetrate(world, a, va, b, vb)) now.push_back(TriggerPair::Of(va.collider->id, vb.collider->id));
      });
    });
  }
}

}  // namespace engine
