// Closeness of 3-vectors in tests, component by component, so that a failure names the
// component that is off. The tolerance is in the vectors' own units.
#pragma once
#include <gtest/gtest.h>

#include "engine/math/Vector.h"

inline void ExpectNear(engine::Vec3 got, engine::Vec3 want, float tol = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}
