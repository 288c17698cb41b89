// Follow: keeps its entity at another entity's world position every frame (rotation
// untouched); without a followed entity it stays where it is.
#pragma once
#include "engine/scene/Object.h"
#include "game/core/MB.h"

class Follow : public MB {
 public:
  engine::Ref<engine::Entity> followTf;

  void Update() override;
};
