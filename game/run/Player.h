// Player: the behaviour on the player's character. Hands its starting budget to the
// level holder when the run begins, shows the running budget above the character and
// records the last press position.
#pragma once
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"

class Player : public Character {
 public:
  int budget = 0;  // scene-set: the level's starting money
  engine::Ref<engine::Text> budgetText;

  void Start() override;
  void Update() override;
  // The press that starts a run: mp := the pointer's position.
  void MouseButtonDown();

  void ListFields(engine::FieldList& fields) override;
};
