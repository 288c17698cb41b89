// PlayerCollectCubesController: a character chases the ground point that a drag
// describes (screen right to world +x, screen up to world forward). World units.
#pragma once
#include "engine/math/Vector.h"
#include "game/core/MB.h"

class PlayerCollectCubesController : public MB {
 public:
  float speed = 10;        // scene-set: top speed, units a second
  float posScl = 0.02f;    // scene-set: world units per pixel of drag
  float disTh = 10;        // scene-set: distance at which the top speed is reached
  bool isPlaying = false;  // scene-set: run outside the Playing state too

  void Start() override;
  void Update() override;
  void ListFields(engine::FieldList& fields) override;

 private:
  // Press: note the pointer and the body; hold: move the target; then head for it.
  void Chase(engine::Rigidbody& body);

  float dis = 0;          // distance to the target
  engine::Vec3 staPos{};  // body position when the drag began
  engine::Vec3 pos{};     // target; the world origin until the first drag
};
