// Selectable state and colours; the button's and toggle's clicks.
#include "engine/ui/Selectable.h"

#include "engine/scene/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Derives a widget's visual state from the event system and applies clicks to buttons and toggles.
// Selectable stores no hover, press or selection flags, so state() asks afresh on each call.
// Button and toggle clicks do nothing while the widget is not interactable.
Color ColorBlock::For(SelectionState s) const {
  switch (s) {
    case SelectionState::Highlighted:
      return highlightedColor;
    case SelectionState::Pressed:
      return pressedColor;
    case SelectionState::Disabled:
      return disabledColor;
    case SelectionState::Normal:
      break;
  }
  return normalColor;
}

Graphic* Selectable::graphic() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return entity().GetComponent<Graphic>();
}

RectTransform* Selectable::rectTransform() const { return entity().GetComponent<RectTransform>(); }

SelectionState Selectable::state() const {
  // The order is the precedence: disabled hides a press, and a press hides hover or selection.
  if (!interactable) return SelectionState::Disabled;
  if (EventSystem::pressed() == this) return SelectionState::Pressed;
  if (EventSystem::hovered() == this || isSelected()) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

bool Selectable::isSelected() const { return EventSystem::currentSelected() == this; }

void Button::OnPointerClick() {
  if (interactable) onClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
  if (isOn == on) return;
  // Stored before the listeners run, so they read the new value and setting it again returns
  // early.
  isOn = on;
  Refresh();
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick() {
  if (interactable) SetIsOn(!isOn);
}

void Toggle::Refresh() {
  // This is Toggle's own field, which hides Selectable::graphic().
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn);
}

}  // namespace engine
