// Random numbers: seedable per-object generators (Rng), the shared source used by
// the game and toolkit (Random::), and unique identifiers with a hash code (Guid).
// SeedAll(n) makes every source reproducible, as `--seed n` asks.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Quat.h"

namespace engine {

// PCG32 (O'Neill): small, fast, good enough for games, same stream on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed = 0x853c49e6748fea9bULL);
  void Seed(uint64_t seed);
  uint32_t NextU32();
  double NextDouble();         // [0, 1)
  int Next(int maxExclusive);  // [0, max); 0 when max <= 0
  int Next(int minInclusive, int maxExclusive);
  float NextFloat() { return static_cast<float>(NextDouble()); }

 private:
  uint64_t state_ = 0, inc_ = 0;
};

// The shared source. Value() is in [0, 1] inclusive, as the platform's is.
namespace Random {
void InitState(int seed);
float Value();
float Range(float minInclusive, float maxInclusive);
int Range(int minInclusive, int maxExclusive);  // min when max <= min
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();
Vec2 InsideUnitCircle();
Quat Rotation();
Rng& Source();
}  // namespace Random

struct Guid {
  std::array<uint32_t, 4> words{};
  static Guid NewGuid();
  int HashCode() const;
  std::string ToString() const;  // 8-4-4-4-12 lower-case hex
  bool operator==(const Guid&) const = default;
};

// Seeds the shared source and the identifier generator from one number; without a
// call, both start from the system's entropy.
void SeedAll(uint64_t seed);

}  // namespace engine
