// Building and placing the Bullet objects that mirror colliders and bodies, and
// rebuilding them when a collider's shape, trigger flag or body changes.
#include "engine/physics/PhysicsBackend.h"

#include <algorithm>

#include "engine/scene/Entity.h"

namespace engine {
namespace {

// Bullet pairs two objects only if each one's group is in the other's mask, so this table must
// stay symmetric: a bit added on one side alone has no effect.
int MaskOf(int group) {
  switch (group) {
    case kGroupDynamic:
      return kGroupDynamic | kGroupKinematic | kGroupStaticSolid;
    case kGroupKinematic:
    case kGroupStaticSolid:
      return kGroupDynamic;
    default:
      return 0;
  }
}

btTransform PoseOf(const Transform& t, Vec3 offset) {
  Quat q = t.rotation();
  return btTransform(ToBt(q), ToBt(t.position() + q * offset));
}

// Serves as the weight in CenterOfMassOffset, which treats all solids as equally dense. The sphere
// factor is 4/3 π; the box factor 8 comes from multiplying three half extents.
float ShapeVolume(const ColliderShape& s) {
  if (s.kind == ColliderShape::Kind::Sphere) return 4.18879f * s.radius * s.radius * s.radius;
  return 8 * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
}

}  // namespace

// Bullet objects and compounds keep only a raw pointer to a shape, so the caller must hold the
// result for as long as anything uses it.
std::unique_ptr<btCollisionShape> MakeBtShape(const ColliderShape& s) {
  if (s.kind == ColliderShape::Kind::Sphere) return std::make_unique<btSphereShape>(s.radius);
  auto box = std::make_unique<btBoxShape>(ToBt(s.halfExtents));
  // The margin lies inside the box; keep it from swallowing very thin boxes.
  float smallest = std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
  // A half extent of 0.01 gets a margin of 0.005; from 0.08 upwards the full 0.04 applies.
  box->setMargin(std::min(0.04f, smallest * 0.5f));
  return box;
}

// Solids of volume 8 at x = 0 and volume 24 at x = 4 give x = 96 / 32 = 3. An empty list gives
// zero, which puts the body's origin at its entity's position.
Vec3 CenterOfMassOffset(const std::vector<ColliderShape>& solids) {
  Vec3 sum{};
  float total = 0;
  for (const ColliderShape& s : solids) {
    float v = ShapeVolume(s);
    sum += s.center * v;
    total += v;
  }
  return total > 0 ? sum / total : Vec3{};
}

PhysicsBackend::PhysicsBackend() {
  // Gravity is set on each body in PrepareBodies, because useGravity is a per-body choice.
  world.setGravity(btVector3(0, 0, 0));
  // Static objects are re-bounded when placed, so each step only bounds what moves.
  world.setForceUpdateAllAabbs(false);
  // Room for more trigger pairs than a busy scene has, so the lists never grow mid-run.
  constexpr size_t kPairRoom = 256;
  scanned.reserve(kPairRoom);
  events.enter.reserve(kPairRoom);
  events.stay.reserve(kPairRoom);
  events.exit.reserve(kPairRoom);
  listeners.reserve(16);
}

// The world's own destructor visits the objects still in it, and the proxies owning them are
// destroyed before the world, so everything has to be taken out first.
PhysicsBackend::~PhysicsBackend() {
  for (auto& b : bodies) DropBody(*b);
  for (auto& c : colliders) DropStandalone(*c);
}

ColliderProxy* PhysicsBackend::Find(int id) const {
  auto it = byId.find(id);
  return it == byId.end() ? nullptr : it->second;
}

void PhysicsBackend::Refresh() {
  // Which body a collider joins changes only when a body comes or goes.
  bool lookUpBodies = bodiesChanged;
  bodiesChanged = false;
  topologyChanged = false;
  for (auto& p : colliders) {
    Collider& c = *p->collider;
    BodyProxy* want = p->body;
    if (lookUpBodies || !p->built) {
      Rigidbody* rb = c.attachedRigidbody();
      // A Rigidbody that isn't registered yet has a null proxy_, so the collider is static for
      // now; registering the body sets bodiesChanged, which brings the lookup back here.
      want = rb ? rb->proxy_ : nullptr;
    }
    ColliderShape shape = c.Shape();
    // The shape holds scale but no position or rotation, so a collider that merely moves stops
    // here and is handled by the Place methods.
    if (p->built && want == p->body && c.isTrigger == p->trigger && shape == p->shape) continue;
    // Both the body it leaves and the body it joins must be rebuilt, since each one's solids,
    // centre of mass and inertia may change.
    if (p->body) p->body->built = false;
    if (want) want->built = false;
    p->shape = shape;
    p->trigger = c.isTrigger;
    p->body = want;
    p->built = true;
    if (p->trigger || !want)
      BuildStandalone(*p);
    else
      DropStandalone(*p);
  }
  // Has to follow the collider loop: BuildBody gathers its solids by each collider's body, trigger
  // flag and shape, which are settled only there.
  for (auto& b : bodies) {
    if (b->rb->isKinematic != b->kinematic || b->rb->mass != b->mass) b->built = false;
    if (!b->built) BuildBody(*b);
  }
}

void PhysicsBackend::BuildStandalone(ColliderProxy& p) {
  // The old object must leave the world before the assignments below free it and its shape.
  DropStandalone(p);
  p.btShape = MakeBtShape(p.shape);
  p.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *p.object;
  o.setCollisionShape(p.btShape.get());
  o.setUserPointer(&p);
  o.setUserIndex(kTagCollider);
  int flags = p.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  o.setActivationState(p.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  const Transform& t = p.collider->transform();
  o.setWorldTransform(PoseOf(t, p.shape.center));
  p.placedStamp = t.changeStamp();
  // Filled in here because placedStamp is now current: PlaceVolumes skips this collider until its
  // transform changes again.
  SetVolume(p, p.btShape.get(), o.getWorldTransform());
  if (p.trigger) return;
  world.addCollisionObject(&o, kGroupStaticSolid, MaskOf(kGroupStaticSolid));
  p.inWorld = true;
}

void PhysicsBackend::DropStandalone(ColliderProxy& p) {
  if (p.inWorld) world.removeCollisionObject(p.object.get());
  p.inWorld = false;
  // volumeShape may point at btShape, freed below, or at a shape owned by a body.
  p.volumeShape = nullptr;
  p.object.reset();
  p.btShape.reset();
}

void PhysicsBackend::BuildBody(BodyProxy& b) {
  DropBody(b);
  Rigidbody& rb = *b.rb;
  b.solids.clear();
  b.solidShapes.clear();
  for (auto& p : colliders)
    if (p->body == &b && !p->trigger) {
      // The two lists grow together, so index i names the same solid in both and, later, the same
      // compound child. PlaceVolumes depends on that.
      b.solids.push_back(p.get());
      b.solidShapes.push_back(p->shape);
    }
  b.kinematic = rb.isKinematic;
  b.mass = rb.mass;
  b.comOffset = CenterOfMassOffset(b.solidShapes);
  float mass = std::max(rb.mass, 1e-4f);

  btVector3 inertia(0, 0, 0);
  if (b.solids.empty()) {
    // No solid volume: a point-like body that collides with nothing.
    b.shape = std::make_unique<btSphereShape>(0.05f);
    // Chosen by hand: a solid sphere of radius 0.05 would have only 0.001 × mass, and small
    // torques would spin it wildly.
    inertia = btVector3(1, 1, 1) * (0.1f * mass);
  } else if (b.solids.size() == 1 && b.comOffset == Vec3{}) {
    // One centred volume: its own shape, no compound around it.
    b.shape = MakeBtShape(b.solidShapes[0]);
    if (!b.kinematic) b.shape->calculateLocalInertia(mass, inertia);
  } else {
    auto compound = std::make_unique<btCompoundShape>();
    for (const ColliderShape& s : b.solidShapes) {
      b.childShapes.push_back(MakeBtShape(s));
      // Bullet takes a body's origin as its centre of mass, so children shift by the offset: with
      // solids at x = 0 and 4 and the centre at 3, they sit at -3 and 1.
      compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(s.center - b.comOffset)),
                              b.childShapes.back().get());
    }
    if (!b.kinematic) compound->calculateLocalInertia(mass, inertia);
    b.shape = std::move(compound);
  }

  // Bullet reads mass 0 as immovable. That suits kinematic bodies, and it is why a dynamic mass is
  // raised to at least 1e-4 above.
  btRigidBody::btRigidBodyConstructionInfo info(b.kinematic ? 0.0f : mass, nullptr, b.shape.get(), inertia);
  b.body = std::make_unique<btRigidBody>(info);
  btRigidBody& body = *b.body;
  body.setUserPointer(&b);
  body.setUserIndex(kTagBody);
  // Without this flag, addRigidBody would overwrite the body's gravity with the world's.
  body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setSleepingThresholds(0.05f, 0.05f);
  const Transform& t = rb.transform();
  btTransform pose = PoseOf(t, b.comOffset);
  body.setWorldTransform(pose);
  body.setInterpolationWorldTransform(pose);
  // The pose was just read from the transform, so TeleportMovedBodies has nothing to do until the
  // next change.
  b.seenStamp = t.changeStamp();
  b.preStep = pose;
  int group = kGroupDynamic;
  if (b.kinematic) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setActivationState(DISABLE_DEACTIVATION);
    group = kGroupKinematic;
  } else if (!b.solids.empty()) {
    float smallest = 1e9f;
    for (const ColliderShape& s : b.solidShapes)
      smallest = std::min({smallest, s.kind == ColliderShape::Kind::Sphere ? s.radius : s.halfExtents.x,
                           s.halfExtents.y, s.halfExtents.z});
    body.setCcdMotionThreshold(smallest);
    body.setCcdSweptSphereRadius(smallest * 0.5f);
  }
  body.setLinearVelocity(ToBt(rb.velocity));
  body.setAngularVelocity(ToBt(rb.angularVelocity));
  // The velocities carry over a rebuild through the Rigidbody. PrepareBodies compares against
  // these copies to notice values written by code.
  b.pulledVelocity = rb.velocity;
  b.pulledAngular = rb.angularVelocity;
  if (!b.solids.empty()) {
    world.addRigidBody(&body, group, MaskOf(group));
    b.inWorld = true;
  }
  b.built = true;
}

void PhysicsBackend::DropBody(BodyProxy& b) {
  // Order matters: out of the world first, then the body, then the shapes it points to.
  if (b.inWorld) world.removeRigidBody(b.body.get());
  b.inWorld = false;
  b.body.reset();
  b.shape.reset();
  b.childShapes.clear();
}

void PhysicsBackend::PlaceStaticSolids() {
  for (auto& p : colliders) {
    if (!p->inWorld) continue;
    const Transform& t = p->collider->transform();
    uint64_t stamp = t.changeStamp();
    if (stamp == p->placedStamp) continue;
    p->object->setWorldTransform(PoseOf(t, p->shape.center));
    // Static objects are asleep and the constructor turned off automatic bounds updates for those,
    // so without this call the broadphase would keep the old box.
    world.updateSingleAabb(p->object.get());
    SetVolume(*p, p->btShape.get(), p->object->getWorldTransform());
    p->placedStamp = stamp;
  }
}

void PhysicsBackend::PlaceVolumes() {
  for (auto& p : colliders) {
    if (!p->object) {
      p->volumeShape = nullptr;  // a body's solid: set from the body below
      continue;
    }
    if (p->inWorld) continue;  // static solids: placed before the step
    const Transform& t = p->collider->transform();
    uint64_t stamp = t.changeStamp();
    if (stamp == p->placedStamp) continue;
    p->object->setWorldTransform(PoseOf(t, p->shape.center));
    SetVolume(*p, p->btShape.get(), p->object->getWorldTransform());
    p->placedStamp = stamp;
  }
  for (auto& b : bodies) {
    if (!b->body || b->solids.empty()) continue;
    const btCollisionShape* shape = b->body->getCollisionShape();
    const btTransform& pose = b->body->getWorldTransform();
    // BuildBody skips the compound only for a single solid with zero offset, so the body's pose is
    // that solid's pose as it stands.
    if (!shape->isCompound()) {
      if (b->solids[0]) SetVolume(*b->solids[0], shape, pose);
      continue;
    }
    auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes() && i < static_cast<int>(b->solids.size()); ++i)
      if (b->solids[i]) SetVolume(*b->solids[i], compound->getChildShape(i), pose * compound->getChildTransform(i));
  }
}

void SetVolume(ColliderProxy& p, const btCollisionShape* shape, const btTransform& pose) {
  p.volumeShape = shape;
  p.pose = pose;
  shape->getAabb(pose, p.lo, p.hi);
}

void PhysicsBackend::RemoveCollider(ColliderProxy* p) {
  if (p->body) {
    // Nulled rather than erased: erasing would shift later entries away from their compound
    // children until the next rebuild.
    std::replace(p->body->solids.begin(), p->body->solids.end(), p, static_cast<ColliderProxy*>(nullptr));
    p->body->built = false;
  }
  DropStandalone(*p);
  if (p->swept) std::erase(sweep, p);
  byId.erase(p->id);
  // Frees the proxy, so it comes last; p must not be used afterwards.
  std::erase_if(colliders, [&](auto& c) { return c.get() == p; });
}

void PhysicsBackend::RemoveBody(BodyProxy* b) {
  for (auto& p : colliders)
    if (p->body == b) {
      p->body = nullptr;
      // Forces the next Refresh to look up a body again; a solid that finds none becomes a static
      // object.
      p->built = false;
    }
  DropBody(*b);
  std::erase_if(bodies, [&](auto& x) { return x.get() == b; });
}

}  // namespace engine
