// Dollar: the money item a buyer pays with. Once its flight to the budget label has
// ended it credits its amount to the level's budget and removes itself, in one frame.
#pragma once
#include "game/core/MB.h"

class Dollar : public MB {
 public:
  int price = 0;                     // the amount carried
  bool isAnimationFinished = false;  // set when the flight has arrived

  void Update() override;
  void ListFields(engine::FieldList& fields) override;
};
