// Shared checks for the curve tests: 3-vectors compared component by component within
// a tolerance, with the failing case named in the message.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Vector.h"

namespace engine {
inline std::ostream& operator<<(std::ostream& os, Vec3 v) {
  return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace engine

inline ::testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tol = 1e-4f) {
  engine::Vec3 d = actual - expected;
  if (std::fabs(d.x) <= tol && std::fabs(d.y) <= tol && std::fabs(d.z) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " is not within " << tol << " of " << expected;
}

inline bool AnyNaN(engine::Vec3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
