// Player: the behaviour on the player's character. Hands its starting budget to the
// level holder when the run begins, shows the running budget above the character,
// records the last press position, and gives the money feedback of the trades: a
// wobble of the budget label and a profit bubble that pops up and fades. Seconds.
#pragma once
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Object.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"

class Player : public Character {
 public:
  int budget = 0;  // scene-set: the level's starting money
  engine::Ref<engine::Text> budgetText;
  const engine::Template* profitBubbleGO = nullptr;  // scene-set: the profit bubble
  engine::AnimationCurve scaleAC;                    // wobble: added to 1, times the label's scale
  engine::AnimationCurve bubbleScaleAc;              // pop: times the bubble's scale
  engine::AnimationCurve bubbleAlphaAC;              // fade: alpha of the bubble's labels and sprites

  void Start() override;
  void Update() override;
  // The press that starts a run: mp := the pointer's position.
  void MouseButtonDown();

  // Starts a wobble of the budget label and returns at once.
  void wobbleText(float amount, float time);
  engine::Routine wobbleTextRoutine(engine::Ref<engine::Text> label, float amount, float time);
  // The bubble sequence, for the caller to run as a routine: replaces a bubble on
  // show, pops a new one with `text`, keeps it `waitTime` seconds, then fades it.
  engine::Routine ShowProfitBubbleAndFade(float amount, float time, std::string text, float waitTime);
  engine::Routine ProfitBubbleCor(engine::Ref<engine::Entity> bubble, float amount, float time);
  engine::Routine FadeProfitBubbleCor(engine::Ref<engine::Entity> bubble, float time);

  void ListFields(engine::FieldList& fields) override;
};
