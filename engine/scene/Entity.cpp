// Entity: components, subtree walks and activation changes.
#include "engine/scene/Entity.h"

#include "engine/scene/World.h"

namespace engine {

Entity::Entity(World& world, std::string n) : name(std::move(n)), world_(&world), transform_(*this) {}

Entity::~Entity() = default;

void Entity::Attach(std::unique_ptr<Component> c) {
  c->entity_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  world_->OnComponentAttached(ref);
}

bool Entity::VisitSubtree(bool includeInactive, const std::function<bool(Entity&)>& visit) {
  if (!includeInactive && !activeInHierarchy_) return true;
  if (!IsDestroying() && !visit(*this)) return false;
  for (Transform* c : transform_.children())
    if (!c->entity().VisitSubtree(includeInactive, visit)) return false;
  return true;
}

void Entity::ForEachDescendant(const std::function<void(Entity&)>& fn) {
  for (Transform* c : transform_.children()) {
    fn(c->entity());
    c->entity().ForEachDescendant(fn);
  }
}

void Entity::SetActive(bool active) {
  if (activeSelf_ == active) return;
  ++world_->hierarchyStamp_;
  bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  OnHierarchyActivationChanged(wasActive);
}

void Entity::OnHierarchyActivationChanged(bool wasActive) {
  Transform* p = transform_.parent();
  bool parentActive = p ? p->entity().activeInHierarchy_ : true;
  if ((activeSelf_ && parentActive) == wasActive) return;
  PropagateActivation(parentActive);
}

void Entity::PropagateActivation(bool parentActive) {
  bool now = activeSelf_ && parentActive;
  bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  if (changed) {
    // Copy: a callback may add components.
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
      if (now) world_->SendActivation(*c);
      else world_->SendDeactivation(*c);
    }
  }
  if (!changed) return;
  auto kids = transform_.children();
  for (Transform* c : kids) c->entity().PropagateActivation(now);
}

}  // namespace engine
