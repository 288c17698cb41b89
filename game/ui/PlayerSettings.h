// PlayerSettings: the player's settings panel. Opening it stops the game (time scale 0,
// state Settings) and shows the stored options: the sound, music and vibration switches,
// which store their value the moment they are flipped, and the player's name, stored when
// its editing ends or the panel closes. "Reset progress" asks first; only the
// confirmation erases the progress (level, balance, scores), keeping name and options.
#pragma once
#include <vector>

#include "engine/scene/Entity.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/Enum.h"
#include "game/core/MB.h"

class PlayerSettings : public MB {
 public:
  engine::Ref<engine::Entity> panel;    // shown while open
  engine::Ref<engine::Entity> confirm;  // the reset question, over the panel
  engine::Ref<engine::Toggle> sound, music, vibration;
  engine::Ref<engine::InputField> nameInput;
  engine::Ref<engine::Button> doneButton, resetButton, confirmButton, cancelButton;

  // Hides the panel and the question; binds the buttons and switches.
  void Awake() override;
  void Show();
  // Stores the name, hides the panel, puts back the state and time scale 1.
  void Done();
  bool IsShowing() const;
  bool IsAsking() const;
  void AskReset();
  void CancelReset();
  // Erases the progress keys in one all-or-nothing group and starts "Main" afresh.
  void ResetProgress();

  // The saved-data keys that "Reset progress" erases.
  static const std::vector<Data>& ProgressKeys();

 private:
  void StoreName();
  GameState tmpState = GameState::Starting;
};
