// PlayerHoleIoController: velocity from this frame's pointer travel; vertical and
// forward position and all rotation frozen, no gravity.
#include "game/behaviours/PlayerHoleIoController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "toolkit/extensions/ExtensionRigidbody.h"

using namespace engine;

// Start readies the body once, and Update then overwrites its velocity outright on every frame in
// which it may run, so no speed builds up between frames. Both leave at once without a Rigidbody,
// which makes the missing body a warning at the start and nothing after it.
void PlayerHoleIoController::Start() {
  Rigidbody* body = rb();
  if (!body) {
    Log::Warning("PlayerHoleIoController on \"" + go().name + "\" has no Rigidbody; it stays put");
    return;
  }
  ExtensionRigidbody::NoG(*body);
  ExtensionRigidbody::Constraints(*body, false, true, true, true, true, true);
}

void PlayerHoleIoController::Update() {
  Rigidbody* body = rb();
  if (!body) return;
  if (!IsPlaying() && !isPlaying) {
    ExtensionRigidbody::V0(*body);
    return;
  }
  // The travel is not scaled by the frame time: an axis value of 0.02 at speed 1000 gives 20 units
  // a second. A held but motionless pointer gives 0, so the body stops even before the release.
  if (IsClick()) body->velocity = tf().right() * (Input::GetAxisRaw("Mouse X") * speed);
  // This comes after the hold step so that a release has the last word on the frame's velocity.
  if (IsUp()) ExtensionRigidbody::V0(*body);
}

void PlayerHoleIoController::ListFields(FieldList& fields) {
  fields.push_back(MakeField("speed", speed));
  fields.push_back(MakeField("isPlaying", isPlaying));
}
