// BotRandomMoveController: makes a character wander while the game is playing: a new
// random heading every minTime...maxTime seconds, turned toward gradually, walked at
// `velocity` through the rigid body. Headings are degrees about the vertical axis.
#pragma once
#include "game/core/MB.h"

class BotRandomMoveController : public MB {
 public:
  float velocity = 10;  // units per second along the heading
  float rotSpeed = 5;   // fraction of the remaining turn per second
  float minTime = 1.5f;
  float maxTime = 3;

  // Gravity off, vertical position and all rotation frozen: the heading is set directly.
  void Start() override;
  void Update() override;

  float CurrentAngle() const { return curAngle; }
  float TargetAngle() const { return angle; }
  float PeriodLength() const { return t; }
  float PeriodElapsed() const { return dt; }

 private:
  float curAngle = 0;
  float angle = 0;
  float t = 0;
  float dt = 0;
};
