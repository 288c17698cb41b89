// SocialSdkInitializer: brings up the social SDK (or reports an app activation when it
// is up already) and stops the game's clock while the SDK covers the game.
#pragma once
#include "engine/scene/Component.h"

class SocialSdkInitializer : public engine::Behaviour {
 public:
  void Awake() override;
  // The handlers may run after the start-up scene is gone, so they touch no instance.
  static void InitCallback();
  static void OnHideGame(bool isGameShown);
};
