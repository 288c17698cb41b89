// Crediting an arrived money item.
#include "game/run/Dollar.h"

#include "engine/scene/World.h"
#include "game/core/A.h"
#include "game/core/LevelSpawner.h"

using namespace engine;

void Dollar::Update() {
  // The destroy takes effect at the end of the frame; the check keeps the credit single.
  if (!isAnimationFinished || entity().IsDestroying()) return;
  A::LS().AddBudget(price);
  world().Destroy(entity());
}

void Dollar::ListFields(FieldList& fields) {
  fields.push_back(MakeField("price", price));
  fields.push_back(MakeField("isAnimationFinished", isAnimationFinished));
}
