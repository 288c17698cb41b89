// FadeAndMoveUp: a text entity drifts by an offset (or, in global mode, to a world
// point) while its label's alpha follows a curve, and is removed at the end.
// Seconds; positions local to the parent unless isGlobal.
#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Routine.h"
#include "game/core/MB.h"

class FadeAndMoveUp : public MB {
 public:
  engine::Vec3 offset{0, 2, 0};  // added to the local position; the target point when global
  float time = 2;                // length of the drift and fade
  bool isGlobal = false;
  engine::AnimationCurve acMove;   // progress over normalised time, clamped to [0, 1]
  engine::AnimationCurve acAlpha;  // label alpha over normalised time

  void Start() override;
  void ListFields(engine::FieldList& fields) override;

 private:
  engine::Vec3 start{};
  engine::Vec3 end{};
  engine::Routine Drift();
  void Place(engine::Vec3 position);
};
