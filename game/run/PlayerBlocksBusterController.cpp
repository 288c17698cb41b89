// The steering step, run every physics step.
#include "game/run/PlayerBlocksBusterController.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

void PlayerBlocksBusterController::Start() {
  if (Rigidbody* body = rb()) {
    body->useGravity = false;
    body->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ |
                        RigidbodyConstraints::FreezeRotation;
  }
}

// A press in a frame without a physics step would go unseen by the steering step and
// leave mp at the previous drag's end, so the first held step would jump the body by
// the distance between the two drags; the press is recorded here too.
void PlayerBlocksBusterController::Update() {
  if (IsDown()) mp = MP();
}

void PlayerBlocksBusterController::FixedUpdate() {
  if (!IsPlaying() && !isPlaying) {
    if (Rigidbody* body = rb()) body->velocity = {};
    return;
  }
  if (Entity* label = budgetText.Get()) label->transform().SetRotation(Quat::Identity());
  if (IsDown()) mp = MP();
  if (IsClick())
    Drag(Time::fixedDeltaTime);
  else
    TurnModel(0);
}

void PlayerBlocksBusterController::Drag(float dt) {
  Vec3 pointer = MP();
  float dx = pointer.x - mp.x;
  Vec3 body = tf().position();
  pos = {body.x + dx * posScl, body.y, body.z};
  TurnModel(dx == 0 ? 0 : (dx > 0 ? kLeanYaw : -kLeanYaw));
  if (!ClampPos()) return;
  // The body moves before the label eases, so that a label riding on the body ends
  // the step inside its bounds.
  if (Rigidbody* rigid = rb())
    rigid->SetPosition(pos);
  else
    tf().SetPosition(pos);
  EaseBudgetText(dt);
  mp = pointer;
}

void PlayerBlocksBusterController::TurnModel(float yaw) {
  Transform* model = tf().Find("MeshCont");
  if (!model) return;
  model->SetRotation(RotateTowards(model->rotation(), Quat::Euler(0, yaw, 0), kLeanStep));
}

// False without both corners: the body then stays where it is.
bool PlayerBlocksBusterController::ClampPos() {
  if (clamps.size() < 2 || !clamps[0] || !clamps[1]) return false;
  Vec3 lo = clamps[0]->transform().position();
  Vec3 hi = clamps[1]->transform().position();
  for (int axis = 0; axis < 3; ++axis) pos[axis] = Clamp(pos[axis], lo[axis], hi[axis]);
  return true;
}

// The label eases toward its spot above and behind the character (its axes are the
// world's, the rotation having been reset), then stays within its world bounds.
void PlayerBlocksBusterController::EaseBudgetText(float dt) {
  Entity* label = budgetText.Get();
  if (!label) return;
  Transform& t = label->transform();
  t.Translate((kBudgetTextSpot - t.localPosition()) * (dt * kBudgetTextEase));
  Vec3 p = t.position();
  t.SetPosition({Clamp(p.x, -kBudgetTextMaxX, kBudgetTextMaxX), p.y, Clamp(p.z, kBudgetTextMinZ, kBudgetTextMaxZ)});
}

void PlayerBlocksBusterController::ListFields(FieldList& fields) {
  fields.push_back(MakeField("speed", speed));
  fields.push_back(MakeField("posScl", posScl));
  fields.push_back(MakeField("isPlaying", isPlaying));
}
