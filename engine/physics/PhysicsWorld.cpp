// The physics system: registration, the fixed step and its trigger callbacks, ray
// casts. Bullet work is in PhysicsBackend, BodySync and TriggerScan.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/PhysicsBackend.h"

namespace engine {
namespace {

enum class TriggerKind { Enter, Stay, Exit };

void Notify(TriggerKind kind, Behaviour& b, Collider& other) {
  switch (kind) {
    case TriggerKind::Enter:
      b.OnTriggerEnter(other);
      break;
    case TriggerKind::Stay:
      b.OnTriggerStay(other);
      break;
    case TriggerKind::Exit:
      b.OnTriggerExit(other);
      break;
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld() : backend_(std::make_unique<PhysicsBackend>()) {}

// Components can outlive this system. With their pointers cleared, their later OnDisable or
// destructor skips Remove instead of calling into a destroyed world.
PhysicsWorld::~PhysicsWorld() {
  for (auto& c : backend_->colliders) c->collider->physics_ = nullptr, c->collider->proxy_ = nullptr;
  for (auto& b : backend_->bodies) b->rb->physics_ = nullptr, b->rb->proxy_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
  if (auto* p = world.FindSystem<PhysicsWorld>()) return *p;
  return world.AddSystem<PhysicsWorld>();
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(backend_->bodies.size()); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(backend_->colliders.size()); }

void PhysicsWorld::Add(Collider& c) {
  // Registering twice is harmless; the first proxy stays.
  if (c.physics_) return;
  auto p = std::make_unique<ColliderProxy>();
  p->collider = &c;
  p->id = c.GetInstanceID();
  c.physics_ = this;
  c.proxy_ = p.get();
  backend_->byId[p->id] = p.get();
  backend_->colliders.push_back(std::move(p));
  backend_->topologyChanged = true;
}

void PhysicsWorld::Remove(Collider& c) {
  if (c.physics_ != this) return;
  // Contacts are dropped along with the collider, so its partners get no exit event for it.
  // RemoveCollider then frees the proxy, leaving c.proxy_ dangling until it is cleared below.
  backend_->contacts.Forget(c.GetInstanceID());
  backend_->RemoveCollider(c.proxy_);
  backend_->topologyChanged = true;
  c.physics_ = nullptr;
  c.proxy_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody& rb) {
  if (rb.physics_) return;
  auto b = std::make_unique<BodyProxy>();
  b->rb = &rb;
  rb.physics_ = this;
  rb.proxy_ = b.get();
  backend_->bodies.push_back(std::move(b));
  // bodiesChanged makes every collider look up its body again in the next Refresh; without it,
  // colliders already built would keep their old one.
  backend_->bodiesChanged = backend_->topologyChanged = true;
}

void PhysicsWorld::Remove(Rigidbody& rb) {
  if (rb.physics_ != this) return;
  backend_->RemoveBody(rb.proxy_);
  backend_->bodiesChanged = backend_->topologyChanged = true;
  rb.physics_ = nullptr;
  rb.proxy_ = nullptr;
}

// Builds newly registered components even in a frame without a fixed step. Shape or mass edits
// alone don't set the flag and wait for the Refresh in FixedStep.
void PhysicsWorld::EndFrame(World&) {
  if (backend_->topologyChanged) backend_->Refresh();
}

void PhysicsWorld::FixedStep(World&) {
  PhysicsBackend& be = *backend_;
  // The order is fixed: Refresh creates the objects that the later calls place, transforms go in
  // before the step, and volumes are placed only after FinishBodies has corrected the poses, so
  // triggers see the final placements.
  be.Refresh();
  be.PlaceStaticSolids();
  be.TeleportMovedBodies();
  be.PrepareBodies(gravity_);
  be.StepBodies(Time::fixedDeltaTime);
  be.FinishBodies();
  be.PlaceVolumes();
  be.ScanTriggers(be.scanned);
  TriggerEvents events = std::move(be.events);
  be.contacts.Update(be.scanned, events);
  // Runs after all proxy loops of the step are done, because callbacks may add or remove colliders
  // and bodies.
  DispatchTriggers(events);
  be.events = std::move(events);
}

// Both entities hear of every event. A callback may deactivate or destroy either
// volume; from then on that pair gets nothing more (not even a pending exit).
void PhysicsWorld::DispatchTriggers(const TriggerEvents& events) {
  PhysicsBackend& be = *backend_;
  std::vector<Ref<Behaviour>> listeners = std::move(be.listeners);
  auto deliver = [&](TriggerKind kind, TriggerPair pair) {
    // Side 0 tells a's entity about b, side 1 tells b's entity about a.
    for (int side = 0; side < 2; ++side) {
      ColliderProxy* self = be.Find(side == 0 ? pair.a : pair.b);
      if (!self) return;
      // Listeners are copied first, since a callback may add or remove components and so disturb
      // the list being walked.
      listeners.clear();
      for (const auto& c : self->collider->entity().components())
        if (Behaviour* b = ComponentCast<Behaviour>(c.get()); b && !b->IsDestroying()) listeners.emplace_back(b);
      for (auto& ref : listeners) {
        // Looked up by ID for each listener: the previous callback may have removed either
        // collider and freed its proxy, so a pointer kept from before could dangle.
        ColliderProxy* mine = be.Find(side == 0 ? pair.a : pair.b);
        ColliderProxy* other = be.Find(side == 0 ? pair.b : pair.a);
        if (!mine || !other) return;
        // Finding both IDs is not enough: a collider disabled and re-enabled by a callback is
        // registered again, but its contacts were forgotten. Exits skip the test because their
        // pair is no longer in contact.
        if (kind != TriggerKind::Exit && !be.contacts.Contains(pair)) return;
        if (Behaviour* b = ref.Get(); b && !b->IsDestroying()) Notify(kind, *b, *other->collider);
      }
    }
  };
  for (TriggerPair p : events.enter) deliver(TriggerKind::Enter, p);
  for (TriggerPair p : events.stay) deliver(TriggerKind::Stay, p);
  for (TriggerPair p : events.exit) deliver(TriggerKind::Exit, p);
  be.listeners = std::move(listeners);
}

}  // namespace engine
