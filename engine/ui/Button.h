// A button: a press and a release both over it (the release may come frames later)
// calls onClick, when interactable. Its target graphic is tinted by the state colours.
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
 public:
  UiEvent<> onClick;
  void OnPointerClick() override;
};

}  // namespace engine
