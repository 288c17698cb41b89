// Prints grid coordinates in failure messages of the level tests.
#pragma once
#include <ostream>

#include "engine/math/Vector.h"

namespace engine {
inline std::ostream& operator<<(std::ostream& os, Vec2i v) { return os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace engine
