// Tolerance checks for the math tests beyond the shared vector check: rotations
// compared up to sign (q and -q turn alike) and a quaternion's norm.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quat.h"
#include "tests/support/VecExpect.h"

namespace mathtest {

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
