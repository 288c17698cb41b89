// PlayerCollectCubesController: the chase step. Closer than 0.1 units the body snaps
// onto the target; within disTh it slows in proportion to the distance left.
#include "game/behaviours/PlayerCollectCubesController.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "toolkit/extensions/ExtensionEntity.h"
#include "toolkit/extensions/ExtensionRigidbody.h"
#include "toolkit/math/M.h"

using namespace engine;

// Steers the body toward a dragged target point. A press records the pointer and body positions,
// holding sets pos relative to them, and each playing frame chases pos, so the body keeps heading
// for the last target after release. Without a Rigidbody, Start warns and Update does nothing.
void PlayerCollectCubesController::Start() {
  Rigidbody* body = rb();
  if (!body) {
    Log::Warning("PlayerCollectCubesController on \"" + go().name + "\" has no Rigidbody; it stays put");
    return;
  }
  ExtensionRigidbody::NoG(*body);
  ExtensionRigidbody::Constraints(*body, false, true, false, true, true, true);
}

void PlayerCollectCubesController::Update() {
  Rigidbody* body = rb();
  if (!body) return;
  // Either condition is enough to run, so setting the isPlaying field lets the chase work while
  // IsPlaying() is false.
  if (!IsPlaying() && !isPlaying) {
    ExtensionRigidbody::V0(*body);
    return;
  }
  Chase(*body);
}

void PlayerCollectCubesController::Chase(Rigidbody& body) {
  if (IsDown()) {
    mp = MP();
    staPos = body.position();
  }
  if (IsClick()) {
    Vec3 p = MP();
    // Measured from the press rather than the last frame, so nothing accumulates; pointer y
    // becomes world z. With posScl 0.02, a drag of 100 along x moves the target by 2.
    pos = staPos + Vec3{(p.x - mp.x) * posScl, 0, (p.y - mp.y) * posScl};
  }
  dis = Distance(body.position(), pos);
  if (dis < 0.1f) {
    body.SetPosition(pos);
    ExtensionRigidbody::V0(body);
    return;
  }
  ExtensionEntity::TfLookAt(go(), pos);
  // With disTh 2 and speed 10, a distance of 0.5 gives a speed of 2.5.
  body.velocity = tf().forward() * (M::Clamp(dis / disTh, 0.0f, 1.0f) * speed);
}

void PlayerCollectCubesController::ListFields(FieldList& fields) {
  fields.push_back(MakeField("speed", speed));
  fields.push_back(MakeField("posScl", posScl));
  fields.push_back(MakeField("disTh", disTh));
  fields.push_back(MakeField("isPlaying", isPlaying));
}
