// TutorialHand: moves a hand pointer around a smooth closed path (a looping Catmull-Rom
// spline through `points`, in this behaviour's local space, resampled `spacing` apart),
// `speed` path units a second, in every game state.
#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "game/core/MB.h"

class TutorialHand : public MB {
 public:
  engine::Ref<engine::Entity> handTf;
  std::vector<engine::Vec3> points;
  int smooth = 10;
  float spacing = 10;
  float speed = 1;

  void Start() override;
  void Update() override;
  // The point `dis` along the sampled path (local space), wrapping around the loop.
  // An empty path (fewer control points than a spline needs) gives the origin.
  engine::Vec3 GetPoint(float dis) const;
  const std::vector<engine::Vec3>& path() const { return lis; }

 private:
  std::vector<engine::Vec3> lis;
  float dis = 0;
};
