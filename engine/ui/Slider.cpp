// Slider value keeping, dragging and the fill and handle that follow it.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/Entity.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Keeps a value within its range and maps it to and from a 0 to 1 position. Pointer presses and
// drags become a position, then a constrained value, and Refresh moves the fill and handle anchors
// to match. Swapped limits also work.
float Slider::Constrain(float v) const {
  float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  float next = Constrain(v);
  if (next == value) return;
  value = next;
  Refresh();
  onValueChanged.Invoke(value);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Clamp01(t)); }

void Slider::FollowPointer(Vec3 p) {
  RectTransform* rt = rectTransform();
  if (!rt || rt->rect().width <= 0) return;
  Vec3 local = transform().InverseTransformPoint(p);
  // Local x is relative to the pivot: with width 200 and a centred pivot, x 50 gives (50 + 100) /
  // 200 = 0.75.
  SetNormalizedValue((local.x - rt->rect().xMin()) / rt->rect().width);
}

void Slider::OnPointerDown(Vec3 p) { FollowPointer(p); }
void Slider::OnDrag(Vec3 p) { FollowPointer(p); }

void Slider::Refresh() {
  // Corrects values written directly to the field, without notifying listeners.
  value = Constrain(value);
  float t = normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = t;
  }
  if (RectTransform* handle = handleRect.Get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

}  // namespace engine
