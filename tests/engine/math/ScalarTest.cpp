// Boundary rules of the scalar primitives the game relies on.
#include <gtest/gtest.h>

#include "engine/math/Scalar.h"

using namespace engine;

TEST(Scalar, RoundsHalvesToEven) {
  struct Case { float in; int out; } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
  for (auto c : cases) EXPECT_EQ(RoundToInt(c.in), c.out) << c.in;
}
