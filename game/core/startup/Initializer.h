// Initializer: starts the analytics service, waits for its remote configuration (at
// most SecondsToWait of scaled frame time), hands it to ABTestManager and loads "Main".
#pragma once
#include "engine/scene/Component.h"

class Initializer : public engine::Behaviour {
 public:
  static constexpr float SecondsToWait = 2.0f;
  float timer = 0;  // scaled frame time since the scene started

  void Start() override;
  void Update() override;

 private:
  bool proceeded = false;
};
