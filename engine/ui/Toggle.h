// A toggle: a click flips isOn and calls onValueChanged with the new value. Its
// `graphic` (the check mark) is shown only while on.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable {
 public:
  bool isOn = true;
  Ref<Graphic> graphic;
  UiEvent<bool> onValueChanged;

  // Sets isOn; calls onValueChanged when it changed.
  void SetIsOn(bool on);
  void OnPointerClick() override;
  void Refresh() override;
};

}  // namespace engine
