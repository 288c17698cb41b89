// Shared checks for the curve tests: vectors printed in messages and NaN detection
// (closeness itself is the shared Near).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Vector.h"
#include "tests/support/VecExpect.h"

namespace engine {
inline std::ostream& operator<<(std::ostream& os, Vec3 v) {
  return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace engine

inline bool AnyNaN(engine::Vec3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
