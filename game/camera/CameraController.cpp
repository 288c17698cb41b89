// The rig's per-frame placement and its three timed moves.
#include "game/camera/CameraController.h"

#include "engine/core/Random.h"
#include "engine/math/Scalar.h"
#include "engine/render/Camera.h"
#include "game/core/A.h"

using namespace engine;

void CameraController::Start() {
  IsZoom = false;
  offset = tf().position();
  deltaOffset = {};
}

void CameraController::Update() {
  if (!IsPlaying() || !followTf) return;
  Vec3 target = offset + deltaOffset;
  if (isSmooth)
    tf().SetPosition(tf().position() + (target - tf().position()) * Clamp(DT() * smoothSpeed, 0.0f, 1.0f));
  else
    tf().SetPosition(target);
}

void CameraController::Shake() { StartRoutine(ShakeRoutine(shakeDuration, shakeMagnitude)); }

void CameraController::Zoom(Vec3 pos) { StartRoutine(ZoomRoutine(pos, ZoomTime(pos))); }

// The end offset is the one whose held place is `pos`: the placement eases the rig
// there while playing, and keeps it there once the routine has ended.
void CameraController::OffsetZoom(Vec3 pos) { StartRoutine(OffsetZoomRoutine(pos, pos - offset, ZoomTime(pos))); }

float CameraController::ZoomTime(Vec3 pos) const {
  return Distance(tf().position(), pos) / zoomMagnitude * zoomDuration;
}

// The camera jitters within the rig: each frame a random offset in the rig's x-y
// plane, then back to the rig's origin.
Routine CameraController::ShakeRoutine(float duration, float magnitude) {
  for (float t = 0; t < duration; t += DT()) {
    if (Camera* cam = A::Cam()) {
      Vec3 jitter{Random::Range(-1.0f, 1.0f) * magnitude, Random::Range(-1.0f, 1.0f) * magnitude, 0};
      cam->transform().SetLocalPosition(tf().TransformDirection(jitter));
    }
    co_await NextFrame();
  }
  if (Camera* cam = A::Cam()) cam->transform().SetLocalPosition({});
}

Routine CameraController::ZoomRoutine(Vec3 target, float duration) {
  if (IsZoom) co_return;
  IsZoom = true;
  Vec3 start = tf().position();
  for (float t = 0; t < duration; t += DT()) {
    tf().SetPosition(start + (target - start) * Clamp(t / duration, 0.0f, 1.0f));
    co_await NextFrame();
  }
  tf().SetPosition(target);
  IsZoom = false;
}

Routine CameraController::OffsetZoomRoutine(Vec3 target, Vec3 endOffset, float duration) {
  float t = 0;
  if (duration <= 0) {
    tf().SetPosition(target);
    co_return;
  }
  while (true) {
    co_await NextFrame();
    t += DT();
    if (t >= duration) break;
    deltaOffset += (endOffset - deltaOffset) * Clamp(t / duration, 0.0f, 1.0f);
  }
  tf().SetPosition(target);
}

void CameraController::ListFields(FieldList& fields) {
  fields.push_back(MakeField("isSmooth", isSmooth));
  fields.push_back(MakeField("smoothSpeed", smoothSpeed));
  fields.push_back(MakeField("shakeDuration", shakeDuration));
  fields.push_back(MakeField("shakeMagnitude", shakeMagnitude));
  fields.push_back(MakeField("zoomDuration", zoomDuration));
  fields.push_back(MakeField("zoomMagnitude", zoomMagnitude));
}
