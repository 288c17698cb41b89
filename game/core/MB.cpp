// MB's queries read GameController::State and the engine's input and time.
#include "game/core/MB.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameController.h"
#include "game/core/GamePointer.h"

using namespace engine;

// Answers state queries from the one static GameController::State and pointer queries from
// GamePointer, so these hold no state per behaviour.
bool MB::IsStarting() { return GameController::State == GameState::Starting; }
bool MB::IsPlaying() { return GameController::State == GameState::Playing; }
bool MB::IsPause() { return GameController::State == GameState::Pause; }
bool MB::IsLevelCompleted() { return GameController::State == GameState::LevelCompleted; }
bool MB::IsGameOver() { return GameController::State == GameState::GameOver; }
bool MB::IsSettings() { return GameController::State == GameState::Settings; }
bool MB::IsShifting() { return GameController::State == GameState::Shifting; }
bool MB::IsClick() { return GamePointer::Held(); }
bool MB::IsDown() { return GamePointer::Down(); }
bool MB::IsUp() { return GamePointer::Up(); }

// The position comes straight from Input, so it is available even while a widget owns the press
// and IsClick is false.
Vec3 MB::MP() {
  Vec3 p = Input::mousePosition();
  return {p.x, p.y, 0};
}

float MB::DT() { return Time::deltaTime; }

Rigidbody* MB::rb() {
  // The Ref gives null once the body is gone, which triggers a new lookup; an entity without a
  // body is searched at each call.
  if (Rigidbody* cached = rb_.Get()) return cached;
  rb_ = entity().GetComponent<Rigidbody>();
  return rb_.Get();
}
