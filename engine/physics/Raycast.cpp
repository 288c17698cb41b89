// Ray casts against the colliders: nearest hit, a length limit, a layer mask and
// an optional skip of triggers. Solids are in the Bullet world; triggers, which are
// not, are cast against one by one.
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Entity.h"

namespace engine {
namespace {

// Raycast brings the backend's placements up to date, then runs one NearestHit callback through
// two passes: Bullet's own world query, then a loop over the trigger volumes. The closest fraction
// carries over from the first pass to the second, so a trigger replaces a solid only when it is
// nearer. Wants filters whole objects before their shapes are tested, and addSingleResult uses
// HitCollider to turn Bullet's object into a collider.
constexpr float kLongestRay = 1e6f;

// The collider a hit object stands for (a body's compound child by index).
ColliderProxy* HitCollider(const btCollisionObject* o, int childIndex) {
  if (o->getUserIndex() == kTagCollider) return static_cast<ColliderProxy*>(o->getUserPointer());
  if (o->getUserIndex() != kTagBody) return nullptr;
  auto* b = static_cast<BodyProxy*>(o->getUserPointer());
  if (!o->getCollisionShape()->isCompound()) childIndex = 0;
  // Also catches the -1 that addSingleResult passes when Bullet gives no child information.
  if (childIndex < 0 || childIndex >= static_cast<int>(b->solids.size())) return nullptr;
  return b->solids[childIndex];
}

struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
  uint32_t layerMask;
  bool hitTriggers;
  ColliderProxy* hit = nullptr;
  NearestHit(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
      : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}

  // Layer 5 tests bit 5 (mask 0x20). The & 31 keeps the shift inside the mask's 32 bits, so layer
  // 33 tests bit 1.
  static bool OnLayer(const Entity& e, uint32_t mask) { return (mask >> (e.layer & 31)) & 1u; }

  // Replaces Bullet's group and mask filter, so collision groups do not affect rays.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Wants(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }

  bool Wants(const btCollisionObject* o) const {
    if (o->getUserIndex() == kTagCollider) {
      auto* c = static_cast<ColliderProxy*>(o->getUserPointer());
      return (hitTriggers || !c->trigger) && OnLayer(c->collider->entity(), layerMask);
    }
    if (o->getUserIndex() == kTagBody) {
      auto* b = static_cast<BodyProxy*>(o->getUserPointer());
      // A body is accepted or refused as a whole by its own entity's layer, not by those of its
      // solids.
      return !b->solids.empty() && OnLayer(b->rb->entity(), layerMask);
    }
    return false;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderProxy* c = HitCollider(r.m_collisionObject, child);
    if (!c) return m_closestHitFraction;  // a removed compound child: not a hit
    hit = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
};

}  // namespace

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           bool hitTriggers) {
  Vec3 dir = direction.Normalized();
  // The negated comparison refuses a NaN distance along with zero and negative ones.
  if (dir.SqrMagnitude() == 0 || !(maxDistance > 0)) return false;
  // The default maxDistance is infinite, and infinity times a zero direction component is NaN, so
  // the end point must be kept finite.
  float length = std::min(maxDistance, kLongestRay);
  PhysicsBackend& be = *backend_;
  be.Refresh();
  be.PlaceStaticSolids();
  be.TeleportMovedBodies();
  // rayTest picks its candidates by these bounds, so they are refreshed after the moves above.
  be.world.updateAabbs();

  btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  NearestHit cb(from, to, layerMask, hitTriggers);
  be.world.rayTest(from, to, cb);
  if (hitTriggers) {
    be.PlaceVolumes();
    btTransform fromPose(btQuaternion::getIdentity(), from), toPose(btQuaternion::getIdentity(), to);
    // rayTestSingle does not call needsCollision, so the layer filter is applied here.
    for (auto& p : be.colliders)
      if (p->trigger && p->volumeShape && cb.Wants(p->object.get()))
        btCollisionWorld::rayTestSingle(fromPose, toPose, p->object.get(), p->volumeShape, p->pose, cb);
  }
  if (!cb.hasHit() || !cb.hit) return false;
  hit.point = FromBt(cb.m_hitPointWorld);
  hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
  // The fraction is of the shortened ray: 0.2 of a length of 50 gives 10.
  hit.distance = cb.m_closestHitFraction * length;
  hit.collider = cb.hit->collider;
  return true;
}

}  // namespace engine
