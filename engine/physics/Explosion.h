// The explosion-force rule as a pure function: where an explosion pushes a body and
// how hard. Kept apart from the simulation so the fall-off can be checked exactly.
#pragma once
#include "engine/math/Vector.h"

namespace engine {

struct ExplosionPush {
  bool applies = false;
  Vec3 force{};  // along centre → point, magnitude force × (1 − distance / radius)
  Vec3 point{};  // world point of application
};

// `nearest` is the body's point closest to the centre and `centreInside` says the
// centre lies within the body, in which case the push acts at `centerOfMass`.
// Nothing applies beyond the radius (radius 0: no limit, full force) or when the
// application point coincides with the centre (no direction to push in).
ExplosionPush ComputeExplosionPush(float force, Vec3 centre, float radius, Vec3 nearest, bool centreInside,
                                   Vec3 centerOfMass);

}  // namespace engine
