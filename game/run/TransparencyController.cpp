// Occluders entering and leaving the see-through volume.
#include "game/run/TransparencyController.h"

#include "engine/physics/Collider.h"
#include "game/run/TransparentObject.h"

using namespace engine;

// Passes each trigger entry or exit to the TransparentObject on the collider's own entity, as
// see-through or opaque; an entity without that component is ignored.
void TransparencyController::OnTriggerEnter(Collider& other) {
  if (auto* occluder = other.entity().GetComponent<TransparentObject>()) occluder->ChangeTransparency(true);
}

void TransparencyController::OnTriggerExit(Collider& other) {
  if (auto* occluder = other.entity().GetComponent<TransparentObject>()) occluder->ChangeTransparency(false);
}
