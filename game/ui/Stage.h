// Stage: one dot of the level bar's stage row, or a level marker at its ends. Its
// state plays the animator state "Stage" + the state's name on its own entity.
#pragma once
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/core/MB.h"

enum class StageState { None, Selected, Done };

std::string_view StageStateName(StageState state);

class Stage : public MB {
 public:
  engine::Ref<engine::Text> levelTxt;  // the level number on a marker
  StageState state = StageState::None;

  // A change of state is stored and played ("StageNone", "StageSelected",
  // "StageDone"); asking for the current state does nothing.
  void SetState(StageState newState);
};
