// LoadingScreen: blinks the loading label while the start-up scene waits: alpha is
// the ping-pong of game time over 1 (0 at 0 s, 1 at 1 s, 0 at 2 s).
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

class LoadingScreen : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> loadingText;

  void Awake() override;
  void Update() override;
};
