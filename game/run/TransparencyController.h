// TransparencyController: sits on an entity with a trigger volume; occluders (entities
// with a TransparentObject) turn see-through while inside it and opaque on leaving.
#pragma once
#include "game/core/MB.h"

class TransparencyController : public MB {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
