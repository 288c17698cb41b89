// FlexibleUIData: a shared skin (a palette and a font set) that many FlexibleUI widgets
// read, so one edit recolours a whole interface. Skinning applies only while isUpdate.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Font.h"

struct FlexibleUIData {
  std::vector<engine::Color> colors;
  std::vector<std::shared_ptr<engine::Font>> fonts;
  bool isUpdate = true;
};
