// A horizontal slider, left to right: value in minValue...maxValue (rounded when
// wholeNumbers), set by pressing and dragging along its rectangle. The fill's right
// anchor and the handle's anchors follow the normalised value (0 at the left edge).
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;  // kept in range (and whole) at every Refresh; set through SetValue to notify
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  // Clamps (and rounds); calls onValueChanged when the value changed.
  void SetValue(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(Vec3 p) override;
  void OnDrag(Vec3 p) override;
  void Refresh() override;
  bool RefreshMovesWidgets() const override { return true; }  // the fill and handle anchors

 private:
  float Constrain(float v) const;
  void FollowPointer(Vec3 p);
};

}  // namespace engine
