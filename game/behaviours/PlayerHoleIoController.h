// PlayerHoleIoController: a character slides along its right direction with the raw
// horizontal pointer axis "Mouse X" while the pointer is held, and stops on release.
#pragma once
#include "game/core/MB.h"

class PlayerHoleIoController : public MB {
 public:
  float speed = 1000;      // scene-set: units a second per unit of "Mouse X"
  bool isPlaying = false;  // scene-set: run outside the Playing state too

  void Start() override;
  void Update() override;
  void ListFields(engine::FieldList& fields) override;
};
