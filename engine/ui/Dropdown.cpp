// Drop-down value, caption and the open list's geometry.
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/Entity.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Dropdown::SetValue(int v) {
  // Kept at 0 or more so that an empty list clamps to 0 instead of giving std::clamp a reversed
  // range.
  int last = std::max(0, static_cast<int>(options.size()) - 1);
  v = std::clamp(v, 0, last);
  if (v == value) return;
  value = v;
  // Value and caption are up to date before listeners run.
  Refresh();
  onValueChanged.Invoke(value);
}

bool Dropdown::expanded() const { return EventSystem::openDropdown() == this; }

void Dropdown::Show() {
  if (!options.empty()) EventSystem::SetOpenDropdown(this);
}

void Dropdown::Hide() {
  // EventSystem holds a single open list, so this check keeps one drop-down from closing
  // another's.
  if (expanded()) EventSystem::SetOpenDropdown(nullptr);
}

Rect Dropdown::ItemRect(int i) const {
  RectTransform* rt = rectTransform();
  if (!rt) return Rect();
  Rect r = rt->rect();
  float h = itemHeight > 0 ? itemHeight : r.height;
  // With the widget's bottom edge at -20 and h 40, row 0 spans -60 to -20 and row 1 -100 to -60.
  return Rect(r.x, r.y - h * (i + 1), r.width, h);
}

int Dropdown::ItemAt(Vec3 p) const {
  if (!expanded()) return -1;
  Vec3 local = transform().InverseTransformPoint(p);
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    Rect r = ItemRect(i);
    // The top edge is excluded, so a point on the line between two rows belongs to the upper one
    // only.
    if (local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y < r.yMax()) return i;
  }
  return -1;
}

void Dropdown::OnPointerClick() {
  if (!interactable) return;
  if (expanded())
    Hide();
  else
    Show();
}

void Dropdown::Refresh() {
  int last = std::max(0, static_cast<int>(options.size()) - 1);
  // Code may edit options or value directly; this brings value back in range without calling
  // onValueChanged.
  value = std::clamp(value, 0, last);
  if (Text* t = captionText.Get()) t->text = options.empty() ? std::string() : options[value];
}

}  // namespace engine
