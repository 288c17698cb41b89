// What every drawn widget shares: a colour and whether it takes pointer events
// (a raycast target blocks the pointer for whatever lies under it).
#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
};

}  // namespace engine
