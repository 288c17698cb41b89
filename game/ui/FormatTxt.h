// FormatTxt: a number label on the HUD or a result screen. Writes a number into its
// text through a format with the "(data)" placeholder (A::Format's rule).
#pragma once
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "game/core/MB.h"

class FormatTxt : public MB {
 public:
  engine::Ref<engine::Text> txt;
  std::string format = "(data)";

  // txt := format with "(data)" replaced by the number (appended when absent).
  void Data(float data);
};
