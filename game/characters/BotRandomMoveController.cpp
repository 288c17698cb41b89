// The wander step.
#include "game/characters/BotRandomMoveController.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "toolkit/extensions/Rnd.h"

using namespace engine;

void BotRandomMoveController::Start() {
  Rigidbody* body = rb();
  if (!body) return;
  body->useGravity = false;
  body->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
}

// Outside Playing the body stops and the timers hold, so a pause resumes the same
// heading. The turn interpolates the plain numbers (350 to 10 turns back through 180).
void BotRandomMoveController::Update() {
  Rigidbody* body = rb();
  if (!IsPlaying()) {
    if (body) body->velocity = Vec3::Zero();
    return;
  }
  dt += DT();
  if (t < dt) {
    dt = 0;
    t = Rnd::Rng(minTime, maxTime);
    angle = Rnd::Val() * 360;
  }
  const float k = std::clamp(DT() * rotSpeed, 0.0f, 1.0f);
  curAngle += (angle - curAngle) * k;
  tf().SetRotation(Quat::Euler(0, curAngle, 0));
  if (body) body->velocity = tf().forward() * velocity;
}
