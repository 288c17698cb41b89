// A drop-down list: a click opens the list of options below the widget (drawn on top of
// every canvas); a click on an option chooses it (value, caption, onValueChanged) and
// closes the list; a press anywhere else closes it and is taken by the list.
#pragma once
#include <string>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  int value = 0;
  Ref<Text> captionText;  // shows options[value]
  UiEvent<int> onValueChanged;
  // The list's look: row height (0: the widget's height), colours and text size.
  float itemHeight = 0;
  Color listColor{1, 1, 1, 1};
  Color itemHighlightColor{0.85f, 0.9f, 1, 1};
  Color itemTextColor{0.15f, 0.15f, 0.2f, 1};
  int itemFontSize = 0;  // 0: the caption's size

  // Clamps to the options; calls onValueChanged when it changed.
  void SetValue(int v);
  bool expanded() const;
  void Show();
  void Hide();
  // Row i of the open list in the widget's local space (below its rectangle).
  Rect ItemRect(int i) const;
  // The option under a world point while open, else -1.
  int ItemAt(Vec3 worldPoint) const;

  void OnPointerClick() override;
  void Refresh() override;
};

}  // namespace engine
