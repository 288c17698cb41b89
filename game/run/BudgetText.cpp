// The bare budget number on a screen label.
#include "game/run/BudgetText.h"

#include "game/core/A.h"
#include "game/core/LevelSpawner.h"
#include "toolkit/text/NumberText.h"

using namespace engine;

void BudgetText::Awake() { budgetText = entity().GetComponent<Text>(); }

void BudgetText::Update() {
  // Assigning into the label's own buffer keeps the frame free of allocations.
  if (Text* label = budgetText.Get()) label->text.assign(NumberText::Write(A::LS().playerBudget).view());
}
