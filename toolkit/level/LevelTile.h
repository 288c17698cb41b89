// One cell of a level read from a texture: its grid coordinates (y counts down from
// the picture's top row) and five flags, [body, LF, RF, RB, LB], front being +y.
#pragma once
#include <array>

#include "engine/math/Vector.h"

class LevelTile {
 public:
  LevelTile(engine::Vec2i pos_, bool isBody, bool isLF, bool isRF, bool isRB, bool isLB)
      : pos(pos_), actives{isBody, isLF, isRF, isRB, isLB} {}
  LevelTile(engine::Vec2i pos_, const std::array<bool, 5>& actives_) : pos(pos_), actives(actives_) {}

  engine::Vec2i pos;
  std::array<bool, 5> actives;  // body, then the corners LF, RF, RB, LB
};
