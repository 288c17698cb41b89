// CameraController: the camera rig's controller. Holds the rig at its starting place
// plus an adjustable offset while playing, and runs the timed shake (the camera moves
// within the rig), zoom (the rig moves to a point) and offset zoom. World units, seconds.
#pragma once
#include "engine/math/Vector.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "game/core/Singleton.h"

class CameraController : public Singleton<CameraController> {
 public:
  static inline bool IsZoom = false;  // a zoom is running; cleared when a rig starts

  engine::Ref<engine::Entity> followTf;  // set: the per-frame placement runs
  bool isSmooth = false;
  float smoothSpeed = 5;       // smoothing rate, 1/s
  float shakeDuration = 0.5f;  // s
  float shakeMagnitude = 0.1f;
  float zoomDuration = 1;  // s per zoomMagnitude units of distance
  float zoomMagnitude = 10;

  void Start() override;
  void Update() override;

  void Shake();
  void Zoom(engine::Vec3 pos);
  void OffsetZoom(engine::Vec3 pos);

  engine::Vec3 Offset() const { return offset; }
  engine::Vec3 DeltaOffset() const { return deltaOffset; }

  void ListFields(engine::FieldList& fields) override;

 private:
  float ZoomTime(engine::Vec3 pos) const;
  engine::Routine ShakeRoutine(float duration, float magnitude);
  engine::Routine ZoomRoutine(engine::Vec3 target, float duration);
  engine::Routine OffsetZoomRoutine(engine::Vec3 target, engine::Vec3 endOffset, float duration);

  engine::Vec3 offset{};       // the rig's world position when it started
  engine::Vec3 deltaOffset{};  // added to offset by the per-frame placement
};
