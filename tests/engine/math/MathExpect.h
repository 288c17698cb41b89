// Tolerance checks for the math tests: component-wise comparison of vectors and
// rotations, with the rotation compared up to sign (q and -q turn alike).
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quat.h"

namespace mathtest {

inline ::testing::AssertionResult Near3(engine::Vec3 got, engine::Vec3 want, float tol) {
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(got[i] - want[i]) <= tol))
      return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << ") want (" << want.x
                                           << ", " << want.y << ", " << want.z << ") within " << tol;
  return ::testing::AssertionSuccess();
}

// Component-wise after aligning signs, so tol is about half the angle in radians.
inline ::testing::AssertionResult SameRotation(engine::Quat got, engine::Quat want, float tol) {
  float sign = engine::Dot(got, want) < 0 ? -1.0f : 1.0f;
  float g[4] = {got.x * sign, got.y * sign, got.z * sign, got.w * sign}, w[4] = {want.x, want.y, want.z, want.w};
  for (int i = 0; i < 4; ++i)
    if (!(std::fabs(g[i] - w[i]) <= tol))
      return ::testing::AssertionFailure()
             << "got (" << got.x << ", " << got.y << ", " << got.z << ", " << got.w << ") want (" << want.x << ", "
             << want.y << ", " << want.z << ", " << want.w << ") within " << tol;
  return ::testing::AssertionSuccess();
}

inline float Norm(engine::Quat q) { return std::sqrt(engine::Dot(q, q)); }

}  // namespace mathtest
