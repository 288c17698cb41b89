// PCG32 generator, the shared random source and identifier generation.
#include "engine/core/Random.h"

#include <cstdio>
#include <random>

namespace engine {

Rng::Rng(uint64_t seed) { Seed(seed); }

void Rng::Seed(uint64_t seed) {
  state_ = 0;
  // The generator's step needs an odd increment to run through all 2^64 states; seed 5 gives 11.
  // The seed's top bit is shifted out here and still counts through the XOR into the state below.
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed ^ 0xda3e39cb94b95bdbULL;
  NextU32();
}

uint32_t Rng::NextU32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // Rotates right by the state's top five bits. Masking the negated count keeps the left shift
  // within 0 to 31: for rot 0 it is 0, where 32 - rot would be an undefined shift by 32.
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

double Rng::NextDouble() {
  // 27 high bits and 26 low bits; scaling the high part by 2^26 and dividing by 2^53 keeps the
  // result below 1.
  uint64_t hi = NextU32() >> 5, lo = NextU32() >> 6;  // 53 bits
  return (static_cast<double>(hi) * 67108864.0 + static_cast<double>(lo)) / 9007199254740992.0;
}

int Rng::Next(int maxExclusive) {
  if (maxExclusive <= 0) return 0;
  return static_cast<int>(NextDouble() * maxExclusive);
}

int Rng::Next(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The width is taken as a double because max - min can overflow an int when the bounds have
  // opposite signs.
  return minInclusive + static_cast<int>(NextDouble() * (static_cast<double>(maxExclusive) - minInclusive));
}

namespace {
uint64_t Entropy() {
  std::random_device rd;
  return (static_cast<uint64_t>(rd()) << 32) ^ rd();
}
// Kept apart from Random::Source() so that making identifiers does not shift the game's random
// sequence.
Rng& GuidSource() {
  static Rng rng(Entropy());
  return rng;
}
}  // namespace

namespace Random {
Rng& Source() {
  static Rng rng(Entropy());
  return rng;
}
// Going through uint32_t stops sign extension: -1 seeds with 4294967295, not with 64 set bits.
void InitState(int seed) { Source().Seed(static_cast<uint64_t>(static_cast<uint32_t>(seed))); }
float Value() { return static_cast<float>(Source().NextU32() / 4294967295.0); }
float Range(float a, float b) { return a + (b - a) * Value(); }
int Range(int a, int b) { return Source().Next(a, b); }
// Draws points in the enclosing cube until one falls inside the sphere, so the points stay
// uniform. About 52% are accepted, so the number of draws used varies from call to call.
Vec3 InsideUnitSphere() {
  for (;;) {
    Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}
Vec3 OnUnitSphere() {
  for (;;) {
    Vec3 p = InsideUnitSphere();
    // Points very near the centre are redrawn, since normalizing them would divide by a length
    // close to zero.
    if (p.SqrMagnitude() > 1e-6f) return p.Normalized();
  }
}
Vec2 InsideUnitCircle() {
  for (;;) {
    Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}
Quat Rotation() {
  // Shoemake's uniform random rotation.
  float u1 = Value(), u2 = Value() * 2 * kPi, u3 = Value() * 2 * kPi;
  float a = std::sqrt(1 - u1), b = std::sqrt(u1);
  return Quat{a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)}.Normalized();
}
}  // namespace Random

Guid Guid::NewGuid() {
  Guid g;
  for (auto& w : g.words) w = GuidSource().NextU32();
  g.words[1] = (g.words[1] & 0xffff0fffu) | 0x00004000u;  // version 4
  g.words[2] = (g.words[2] & 0x3fffffffu) | 0x80000000u;  // RFC 4122 variant
  return g;
}

int Guid::HashCode() const {
  return static_cast<int>(words[0] ^ ((words[1] >> 16) | (words[1] << 16)) ^ words[2] ^ (words[3] * 0x9e3779b1u));
}

std::string Guid::ToString() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%04x%08x", words[0], words[1] >> 16, words[1] & 0xffff,
                words[2] >> 16, words[2] & 0xffff, words[3]);
  return buf;
}

void SeedAll(uint64_t seed) {
  Random::Source().Seed(seed);
  // The XOR gives the identifier generator a different seed, so its stream does not repeat the
  // shared source's.
  GuidSource().Seed(seed ^ 0x9e3779b97f4a7c15ULL);
}

}  // namespace engine
