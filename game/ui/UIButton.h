// UIButton: routes a click of the button widget on its own entity to the operation its
// type names (pause, settings, replay, resume, play, and the developer settings panel's
// save, done and clear). Settings opens the player's panel when the scene has one.
#pragma once
#include "game/core/MB.h"

enum class UIButtonType { Pause, Settings, Replay, Resume, Play, Save, Done, Clear };

class UIButton : public MB {
 public:
  UIButtonType type = UIButtonType::Pause;

  // Binds Click to the button widget's click.
  void Awake() override;
  void Click();

 private:
  void OpenSettings();
};
