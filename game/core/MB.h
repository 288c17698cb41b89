// MB: the base of the studio's scene behaviours: game-state and pointer queries, the
// frame duration, the last press position and the entity's rigid body (cached).
#pragma once
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Entity.h"
#include "game/Enum.h"

namespace engine {
class Rigidbody;
}

class MB : public engine::Behaviour {
 public:
  // Screen position of the last pointer press (pixels, z 0).
  engine::Vec3 mp{};

  static bool IsStarting();
  static bool IsPlaying();
  static bool IsPause();
  static bool IsLevelCompleted();
  static bool IsGameOver();
  static bool IsSettings();
  static bool IsShifting();
  // The primary pointer, less presses that widgets took (GamePointer.h).
  static bool IsClick();  // held this frame
  static bool IsDown();   // went down this frame
  static bool IsUp();     // went up this frame
  static engine::Vec3 MP();
  static float DT();  // scaled frame time, seconds

  engine::Entity& go() const { return entity(); }
  engine::Transform& tf() const { return transform(); }
  // The cached body while it exists; otherwise looked up again (null when none).
  engine::Rigidbody* rb();

 private:
  engine::Ref<engine::Rigidbody> rb_;
};
