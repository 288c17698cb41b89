// Component enable state and the behaviour's routine calls, forwarded to the world.
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace engine {

// Keeps a component's own enabled flag apart from its entity's active state, and pairs each
// OnDisable sent here with an earlier OnEnable.
Transform& Component::transform() const { return entity_->transform(); }
World& Component::world() const { return entity_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && entity_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Until the component is awoken on an active entity, only the flag changes.
  if (!entity_->activeInHierarchy() || !awoken_) return;
  if (on && !enableSent_) {
    // Set before the callback, so a SetEnabled(false) inside OnEnable still sends its OnDisable.
    enableSent_ = true;
    OnEnable();
  } else if (!on && enableSent_) {
    enableSent_ = false;
    OnDisable();
  }
}

Behaviour::~Behaviour() = default;

RoutineId Behaviour::StartRoutine(Routine routine) { return world().StartRoutine(*this, std::move(routine)); }
void Behaviour::StopRoutine(RoutineId id) { world().StopRoutine(id); }
void Behaviour::StopAllRoutines() { world().StopAllRoutines(*this); }

}  // namespace engine
