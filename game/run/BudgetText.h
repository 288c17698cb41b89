// BudgetText: a plain screen label that shows the level's budget as a bare number,
// in every game state.
#pragma once
#include "engine/ui/Text.h"
#include "game/core/MB.h"

class BudgetText : public MB {
 public:
  engine::Ref<engine::Text> budgetText;  // the label on this entity, taken when first active

  void Awake() override;
  void Update() override;
};
