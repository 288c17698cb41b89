// PlayerBlocksBusterController: steers the player's character across the road by
// horizontal drags (posScl world units per pixel, relative to the previous physics
// step), keeps the budget label upright above and behind it, leans the model.
#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Object.h"
#include "game/core/MB.h"

class PlayerBlocksBusterController : public MB {
 public:
  // The label's resting spot in the character's frame, and its world bounds.
  static constexpr engine::Vec3 kBudgetTextSpot{0, 1.6603628f, -1.7400017f};
  static constexpr float kBudgetTextMaxX = 1.5f;
  static constexpr float kBudgetTextMinZ = -1.8f, kBudgetTextMaxZ = -1.7f;
  static constexpr float kLeanYaw = 40;         // degrees, toward the drag
  static constexpr float kLeanStep = 2;         // degrees per physics step
  static constexpr float kBudgetTextEase = 10;  // 1/s

  float speed = 10;  // kept for the scene; the steering does not use it
  float posScl = 0.02f;
  bool isPlaying = false;  // steer outside the Playing state too
  engine::Ref<engine::Entity> budgetText;
  // Corners of the allowed area: [0] the lower bounds, [1] the upper, per axis.
  std::vector<engine::Ref<engine::Entity>> clamps;
  float dis = 0;       // kept for the scene; unused
  engine::Vec3 pos{};  // the body's target position

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void ListFields(engine::FieldList& fields) override;

 private:
  void Drag(float dt);
  void TurnModel(float yaw);
  void EaseBudgetText(float dt);
  bool ClampPos();
};
