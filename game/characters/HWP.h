// HWP: the behaviour on a marked entity; registers its marker record with the scene's
// HWPManager when first activated and shows or hides it on request.
#pragma once
#include <memory>

#include "game/characters/HWPInfo.h"
#include "game/core/MB.h"

class HWP : public MB {
 public:
  HWPInfoPtr info = std::make_shared<HWPInfo>();

  void Start() override;
  void Show();
  void Hide();
};
