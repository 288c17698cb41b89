// BlinkText: fades the text widget on its entity out and back in, `duration` seconds
// each way, starting fully visible and fading out.
#pragma once
#include "engine/ui/Text.h"
#include "game/core/MB.h"

class BlinkText : public MB {
 public:
  float duration = 1;
  bool isAlphaDown = true;
  float t = 0;

  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Text> text;
};
