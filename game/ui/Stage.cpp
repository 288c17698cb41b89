// Stage dots and markers: state changes played on the entity's animator.
#include "game/ui/Stage.h"

#include <string>

#include "engine/anim/Animator.h"

// Turns a stage's state into an animation name and plays it on a change; the state is stored even
// when the entity has no animator.
std::string_view StageStateName(StageState state) {
  switch (state) {
    case StageState::None:
      return "None";
    case StageState::Selected:
      return "Selected";
    case StageState::Done:
      return "Done";
  }
  // Reached only by a value outside the enumerators.
  return "None";
}

void Stage::SetState(StageState newState) {
  if (newState == state) return;
  state = newState;
  if (auto* animator = go().GetComponent<engine::Animator>())
    animator->Play("Stage" + std::string(StageStateName(state)));
}
