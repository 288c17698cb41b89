// The base of widgets that take the pointer (button, toggle, slider, input field,
// drop-down): interactable flag, the colour tint of its target graphic per state, and
// the pointer hooks the event system calls (points in world space: screen pixels on an
// overlay canvas). A widget found under a press is the nearest Selectable on the hit
// graphic's entity or its ancestors.
#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Color For(SelectionState s) const;
};

class RectTransform;

class Selectable : public Component {
 public:
  bool interactable = true;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // empty: the Graphic on the widget's own entity

  Graphic* graphic() const;
  RectTransform* rectTransform() const;
  // From the event system's view of this frame: disabled, pressed, hovered or normal.
  SelectionState state() const;
  // Whether the event system has this widget selected (an input field being edited).
  bool isSelected() const;

  // --- called by the event system ---
  virtual void OnPointerDown(Vec3) {}
  virtual void OnDrag(Vec3) {}
  // Press and release both over this widget.
  virtual void OnPointerClick() {}
  // Whether a press on this widget selects it (it then gets OnFrame input until deselected).
  virtual bool TakesSelection() const { return false; }
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  // Every processed frame, for every active widget: keeps child graphics in step.
  virtual void Refresh() {}
  // Whether Refresh may change what layout reads (anchors, sizes, positions); the event
  // system lays the widgets out again after such a refresh.
  virtual bool RefreshMovesWidgets() const { return false; }
  // Every processed frame while selected, after the pointer was handled.
  virtual void OnSelectedFrame() {}
};

}  // namespace engine
