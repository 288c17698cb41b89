// The explosion-force rule: application point, direction and linear fall-off.
#include "engine/physics/Explosion.h"

namespace engine {

ExplosionPush ComputeExplosionPush(float force, Vec3 centre, float radius, Vec3 nearest, bool centreInside,
                                   Vec3 centerOfMass) {
  ExplosionPush push;
  push.point = centreInside ? centerOfMass : nearest;
  Vec3 offset = push.point - centre;
  float distance = offset.Magnitude();
  // Both early returns leave `applies` false with point already filled in, so a set point doesn't
  // mean a push.
  if (radius > 0 && distance > radius) return push;
  if (distance < 1e-6f) return push;
  // Force 100 and radius 10 at distance 4 give 60; exactly at the radius the push applies with
  // zero force.
  float magnitude = radius > 0 ? force * (1.0f - distance / radius) : force;
  push.force = offset / distance * magnitude;
  push.applies = true;
  return push;
}

}  // namespace engine
