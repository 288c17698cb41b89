// Rnd's draws. Each operation takes its values from engine::Random in a fixed
// order, so the same seed gives the same sequence.
#include "toolkit/extensions/Rnd.h"

#include <algorithm>

#include "engine/core/Random.h"

using namespace engine;

namespace Rnd {

Quat Rot() {
  // Three separate declarators are initialised left to right, while the order in which call
  // arguments are evaluated is unspecified. Drawing inside the Euler call could hand the axes
  // different values for the same seed.
  float x = Ang(), y = Ang(), z = Ang();
  return Quat::Euler(x, y, z);
}
Quat RotUniform() { return Random::Rotation(); }
Vec3 OnUnitSphere() { return Random::OnUnitSphere(); }
Vec3 InUnitSphere() { return Random::InsideUnitSphere(); }
Vec2 OnUnitCircle() { return Random::InsideUnitCircle().Normalized(); }
Vec2 InUnitCircle() { return Random::InsideUnitCircle(); }

Color Col() {
  float r = Val(), g = Val(), b = Val();
  return {r, g, b, 1};
}
Color ColA() { return ColHSV(0, 1); }

Color ColHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax, float aMin, float aMax) {
  float h = Rng(hMin, hMax), s = Rng(sMin, sMax), v = Rng(vMin, vMax), a = Rng(aMin, aMax);
  Color c = HSVToRGB(h, s, v, true);
  c.a = a;
  return c;
}

float Val() { return Random::Value(); }
float Val1() { return Rng(-1.0f, 1.0f); }
// The integer literals pick the int overload of Rng, which excludes 2.
int ValI() { return Rng(0, 2); }
int Val1I() { return Rng(-1, 2); }
int Sign() { return Val() < 0.5f ? -1 : 1; }
bool Bool() { return Val() < 0.5f; }
float Ang() { return Val() * 360; }
float N(float n) { return Val() * n; }
bool P(float p) { return Val() < p; }
float Rng(float a, float b) { return Random::Range(a, b); }
int Rng(int a, int b) { return Random::Range(a, b); }
int RngIn(int a, int b) { return Random::Range(a, b + 1); }
int Idx(int n) { return Random::Range(0, n); }

int Idx(int n, int i) {
  // With a single index nothing else could be picked, and the loop below would never end.
  if (n < 2) return 0;
  // A negative i stands for the last index: n = 5, i = -1 avoids 4.
  int avoid = i < 0 ? n - 1 : i;
  // Redrawing keeps the remaining indices equally likely, but the number of draws varies, which
  // shifts the values that later calls receive.
  for (;;) {
    int pick = Idx(n);
    if (pick != avoid) return pick;
  }
}

Vec3 Pos(Vec3 a, Vec3 b) {
  float x = Rng(std::min(a.x, b.x), std::max(a.x, b.x));
  float y = Rng(std::min(a.y, b.y), std::max(a.y, b.y));
  float z = Rng(std::min(a.z, b.z), std::max(a.z, b.z));
  return {x, y, z};
}

}  // namespace Rnd
