// The price model: the Gaussian draw behind stall prices, buyer prices and buyer
// quantities, and the per-object generators seeded from a new unique identifier.
// Any generator with NextDouble() in [0, 1) can drive the draw.
#pragma once
#include <cmath>

#include "engine/core/Random.h"

// One normally distributed number: u1, u2 from the generator in that order, then
// mean + sqrt(-2 ln(1 - u1)) * sin(2 pi (1 - u2)) * stdDev.
template <class Generator>
double RandomGaussian(Generator& generator, double mean, double stdDev) {
  double u1 = generator.NextDouble();
  double u2 = generator.NextDouble();
  double r = std::sqrt(-2.0 * std::log(1.0 - u1));
  return mean + r * std::sin(6.283185307179586 * (1.0 - u2)) * stdDev;
}

// A generator of its own for a fruit, buyer or tile, seeded with the hash code of a
// freshly made identifier (reproducible under engine::SeedAll).
engine::Rng NewObjectRng();
