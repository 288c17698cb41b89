// ThrowSimulation: throws a projectile entity from the thrower's position to a target
// along a ballistic arc (launch angle above the line to the target, given gravity).
// Angles in degrees; the throw starts 0.5 s after the behaviour's first frame.
#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "game/core/MB.h"

class ThrowSimulation : public MB {
 public:
  engine::Ref<engine::Entity> Target;      // scene-set: where the projectile lands
  float firingAngle = 45;                  // degrees above the line to the target
  float gravity = 9.8f;                    // units per second squared, downward
  engine::Ref<engine::Entity> Projectile;  // scene-set: what flies

  void Awake() override;
  void Start() override;
  void ListFields(engine::FieldList& fields) override;

 private:
  engine::Ref<engine::Entity> myTransform;
  engine::Routine SimulateProjectile();
};
