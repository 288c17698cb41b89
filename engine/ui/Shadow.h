// A drop shadow under the Text or Image on the same entity: the same shape drawn first,
// offset by effectDistance (canvas units, x right, y up) in effectColor (its alpha times
// the graphic's).
#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Shadow : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
};

}  // namespace engine
