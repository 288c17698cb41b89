// Entity: components, subtree walks and activation changes.
#include "engine/scene/Entity.h"

#include "engine/scene/World.h"

namespace engine {

// Holds an entity's components and carries activation changes down the hierarchy. SetActive
// changes the entity's own flag, OnHierarchyActivationChanged checks whether the effective state
// differs, and PropagateActivation stores it, notifies the components through the world and
// recurses into the children.
Entity::Entity(World& world, std::string n) : name(std::move(n)), world_(&world), transform_(*this) {}

Entity::~Entity() = default;

void Entity::Attach(std::unique_ptr<Component> c) {
  c->entity_ = this;
  // Taken before the move, which leaves c null.
  Component& ref = *c;
  components_.push_back(std::move(c));
  world_->OnComponentAttached(ref);
}

bool Entity::VisitSubtree(bool includeInactive, const std::function<bool(Entity&)>& visit) {
  // Skips the whole subtree, since nothing below an inactive entity is active; true lets the walk
  // go on to siblings.
  if (!includeInactive && !activeInHierarchy_) return true;
  // An entity being destroyed is not visited itself, but its children still are.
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
  // A root has no parent to hold it back, so it counts as under an active one.
  bool parentActive = p ? p->entity().activeInHierarchy_ : true;
  if ((activeSelf_ && parentActive) == wasActive) return;
  PropagateActivation(parentActive);
}

void Entity::PropagateActivation(bool parentActive) {
  bool now = activeSelf_ && parentActive;
  bool changed = now != activeInHierarchy_;
  activeInHierarchy_ = now;
  // An unchanged entity ends the descent: a child whose own flag is off stays inactive when its
  // parent wakes, and so does everything under it.
  if (!changed) return;
  // Copies, since a callback may add components or move children: kept on the world's
  // scratch stacks so that activation allocates nothing, and read by index, since the
  // nested calls below grow them.
  std::vector<Component*>& comps = world_->activationComponents_;
  size_t base = comps.size();
  for (auto& c : components_) comps.push_back(c.get());
  // The end is fixed up front, so components added by a callback are not notified by this loop.
  for (size_t i = base, end = comps.size(); i < end; ++i) {
    if (now)
      world_->SendActivation(*comps[i]);
    else
      world_->SendDeactivation(*comps[i]);
  }
  comps.resize(base);
  std::vector<Transform*>& kids = world_->activationChildren_;
  base = kids.size();
  kids.insert(kids.end(), transform_.children().begin(), transform_.children().end());
  for (size_t i = base, end = kids.size(); i < end; ++i) kids[i]->entity().PropagateActivation(now);
  kids.resize(base);
}

}  // namespace engine
