// Hpm: launch solutions by peak height and by elevation, and flight points. Every
// operation reads g once from the physics so a changed gravity is honoured at once.
#include "toolkit/curves/Hpm.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "toolkit/math/M.h"
#include "toolkit/vector_color_quaternion/V3.h"

using namespace engine;

namespace Hpm {

namespace {

constexpr float kDefaultG = -9.81f;  // PhysicsWorld's own starting gravity

// Degrees above the horizontal plane; atan2 keeps a vertical launch at 90 where the
// angle to a zero horizontal vector would be undefined.
float Elevation(Vec3 v) { return M::Atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)); }

}  // namespace

float G() {
  World* world = World::CurrentOrNull();
  PhysicsWorld* physics = world ? world->FindSystem<PhysicsWorld>() : nullptr;
  return physics ? physics->gravity().y : kDefaultG;
}

Vec3 Pnt(Vec3 a, Vec3 v0, float time) { return a + v0 * time + Vec3{0, G() * time * time / 2, 0}; }

std::vector<Vec3> Pnts(Vec3 a, Vec3 v0, float time, int n) {
  std::vector<Vec3> out{a};
  for (int i = 1; i <= n; ++i) out.push_back(Pnt(a, v0, static_cast<float>(i) * time / static_cast<float>(n)));
  return out;
}

Vec3 H(Vec3 a, Vec3 b, float h, float& time, float& ang) {
  float g = G();
  float tUp = std::sqrt(-2 * h / g);
  float tDown = std::sqrt(2 * (b.y - a.y - h) / g);
  time = tUp + tDown;
  float s = g < 0 ? 1.0f : -1.0f;
  Vec3 v0{(b.x - a.x) / time, std::sqrt(-2 * g * h) * s, (b.z - a.z) / time};
  ang = std::fabs(Elevation(v0));
  return v0;
}

Vec3 H(Vec3 a, Vec3 b, float h) {
  float time = 0, ang = 0;
  return H(a, b, h, time, ang);
}

Vec3 Ang(Vec3 a, Vec3 b, float ang, float& time, float& h) {
  float g = G();
  Vec3 heading{b.x - a.x, 0, b.z - a.z};
  float dist = heading.Magnitude();
  float c = M::Tan(ang);
  float dy = b.y - a.y;
  float vh = std::sqrt(dist * (g * dist) / (2 * (dy - dist * c)));
  Vec3 v0 = vh * c * V3::u + vh * V3::Nor(heading);
  h = V0H(v0);
  // Time to the peak, negative for a downward launch whose peak lies behind a.
  float tUp = v0.y / -g;
  time = tUp + std::sqrt(2 * (dy - h) / g);
  return v0;
}

Vec3 Ang(Vec3 a, Vec3 b, float ang) {
  float time = 0, h = 0;
  return Ang(a, b, ang, time, h);
}

float V0H(Vec3 v0) { return v0.y * v0.y / (-2 * G()); }

float V0Ang(Vec3 v0) { return Elevation(v0); }

}  // namespace Hpm
