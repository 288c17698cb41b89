// The ballistic throw, stepped frame by frame in the projectile's own axes.
#include "game/run/ThrowSimulation.h"

#include <cmath>

#include "engine/scene/World.h"

using namespace engine;

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

void ThrowSimulation::Awake() { myTransform = &entity(); }

void ThrowSimulation::Start() { StartRoutine(SimulateProjectile()); }

// A target at the thrower's position, or an angle of 0 or 90 degrees, gives a flight
// time that is zero or not a number: the projectile is placed and does not move.
Routine ThrowSimulation::SimulateProjectile() {
  co_await Wait(0.5f);
  Entity* projectile = Projectile.Get();
  Entity* target = Target.Get();
  Entity* self = myTransform.Get();
  if (!projectile || !target || !self) co_return;
  Transform& shot = projectile->transform();
  shot.SetPosition(self->transform().position());
  float distance = Distance(shot.position(), target->transform().position());
  float angle = firingAngle * kDegToRad;
  float speed = std::sqrt(distance / (std::sin(2 * angle) / gravity));
  float vx = speed * std::cos(angle);
  float vy = speed * std::sin(angle);
  float flightTime = distance / vx;
  shot.LookAt(target->transform().position());
  for (float elapsed = 0; elapsed < flightTime;) {
    float dt = DT();
    if (Entity* p = Projectile.Get()) p->transform().Translate({0, (vy - gravity * elapsed) * dt, vx * dt});
    co_await NextFrame();
    elapsed += DT();
  }
}

void ThrowSimulation::ListFields(FieldList& fields) {
  fields.push_back(MakeField("firingAngle", firingAngle));
  fields.push_back(MakeField("gravity", gravity));
}
