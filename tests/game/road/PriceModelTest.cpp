// The Gaussian price draw against values worked out by hand, its use of the object's
// own generator, truncation toward zero, and the spread a stall's prices show.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/run/Fruit.h"
#include "game/run/Prices.h"

namespace {

// Hands out the uniform numbers it is given, in order.
struct ScriptedUniforms {
  std::vector<double> values;
  size_t next = 0;
  double NextDouble() { return values.at(next++); }
};

TEST(PriceModel, DrawMatchesHandWorkedValues) {
  const double e2 = std::exp(-2.0);  // 1 - u1 = e^-2 gives r = 2
  struct Case {
    double u1, u2, mean, stdDev, expected;
  };
  const Case cases[] = {
      {1 - e2, 0.75, 10, 1, 12},            // sin(2 pi * 0.25) = 1
      {1 - e2, 0.25, 10, 1, 8},             // sin(2 pi * 0.75) = -1
      {1 - e2, 0.75, 10, 3, 16},            // the deviation scales the offset
      {0, 0.75, 10, 1, 10},                 // u1 = 0: r = 0, the mean itself
      {1 - e2, 0.5, 7, 1, 7},               // sin(pi) = 0
      {1 - std::exp(-0.5), 0.75, 0, 1, 1},  // r = 1
  };
  for (const Case& c : cases) {
    ScriptedUniforms g{{c.u1, c.u2}};
    EXPECT_NEAR(RandomGaussian(g, c.mean, c.stdDev), c.expected, 1e-9) << "u1 " << c.u1 << ", u2 " << c.u2;
    EXPECT_EQ(g.next, 2u) << "two uniforms per draw";
  }
}

TEST(PriceModel, AFruitDrawsFromItsOwnGeneratorWithTheFormula) {
  Fruit fruit;
  engine::Rng copy = fruit.random;
  double u1 = copy.NextDouble(), u2 = copy.NextDouble();
  double byHand = 10 + std::sqrt(-2 * std::log(1 - u1)) * std::sin(6.283185307179586 * (1 - u2)) * 1.5;
  EXPECT_DOUBLE_EQ(fruit.RandomGaussian(10, 1.5), byHand);
  Fruit other;
  EXPECT_NE(other.RandomGaussian(10, 1.5), byHand) << "each object has a generator of its own";
}

TEST(PriceModel, SetRandomPriceTruncatesTowardZero) {
  struct Case {
    double u1, u2;
    int mean;
    int price;
  };
  const double e2 = std::exp(-2.0), e05 = std::exp(-0.125);  // r = 2 and r = 0.5
  const Case cases[] = {
      {1 - e05, 0.25, 10, 9},   // 9.5
      {1 - e05, 0.75, 10, 10},  // 10.5
      {1 - e05, 0.25, 0, 0},    // -0.5
      {1 - e2, 0.25, 0, -2},    // -2: small means may go negative
  };
  for (const Case& c : cases) {
    ScriptedUniforms g{{c.u1, c.u2}};
    EXPECT_EQ(static_cast<int>(RandomGaussian(g, c.mean, 1)), c.price);
  }
  Fruit fruit;
  engine::Rng copy = fruit.random;
  fruit.SetRandomPrice(10, 1);
  EXPECT_EQ(fruit.price, static_cast<int>(RandomGaussian(copy, 10, 1)));
}

TEST(PriceModel, StallPricesAroundTenAreMostlyNineOrTen) {
  engine::Rng rng(12345);
  const int n = 20000;
  int nineOrTen = 0, eightOrEleven = 0;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    int p = static_cast<int>(RandomGaussian(rng, 10, 1));
    nineOrTen += p == 9 || p == 10;
    eightOrEleven += p == 8 || p == 11;
    sum += p;
  }
  EXPECT_NEAR(nineOrTen / double(n), 0.68, 0.02);
  EXPECT_NEAR(eightOrEleven / double(n), 0.27, 0.02);
  EXPECT_NEAR(sum / n, 9.5, 0.05);
}

}  // namespace
