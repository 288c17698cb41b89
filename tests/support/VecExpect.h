// Closeness of 3-vectors in tests, component by component: ExpectNear checks each one
// (a failure names the component), Near is the same test as one assertion result for
// EXPECT_TRUE. The tolerance is in the vectors' own units.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Vector.h"

inline void ExpectNear(engine::Vec3 got, engine::Vec3 want, float tol = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

inline ::testing::AssertionResult Near(engine::Vec3 got, engine::Vec3 want, float tol = 1e-4f) {
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(got[i] - want[i]) <= tol))
      return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.z << ") is not within "
                                           << tol << " of (" << want.x << ", " << want.y << ", " << want.z << ")";
  return ::testing::AssertionSuccess();
}
