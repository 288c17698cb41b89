// The facade's accessors and operations.
#include "game/core/A.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/services/Services.h"
#include "game/camera/CameraController.h"
#include "game/characters/BotSpawner.h"
#include "game/characters/EnvSpawner.h"
#include "game/core/GameController.h"
#include "game/core/LevelSpawner.h"
#include "game/devpanel/GameSettings.h"
#include "game/run/Player.h"
#include "game/ui/CanvasController.h"

using namespace engine;

namespace A {

// Gives game code short names for the controllers and forwards calls to them, keeping almost no
// state itself. State and pointer queries go to MB, the ends of a run to GameController, and
// Replay to the canvas controller. The exceptions with logic of their own are Player, which
// remembers what it found, and the patterned Vibrate, which checks the setting first.
GameController& GC() { return GameController::Instance(); }
CanvasController& CC() { return CanvasController::Instance(); }
CameraController& CM() { return CameraController::Instance(); }
GameSettings& GS() { return GameSettings::Instance(); }
LevelSpawner& LS() { return LevelSpawner::Instance(); }
BotSpawner& BS() { return BotSpawner::Instance(); }
EnvSpawner& ES() { return EnvSpawner::Instance(); }

::Player* Player() {
  // The leading :: names the class, since inside this namespace plain Player means this function.
  static Ref<::Player> cached;
  if (::Player* p = cached.Get()) return p;
  cached = World::Current().FindObjectOfType<::Player>();
  // A failed search leaves the reference empty, so each call searches the scene again until a
  // player exists.
  return cached.Get();
}

Camera* Cam() { return Camera::main(); }
::FollowType FollowType() { return GC().followType; }
// This is the spawner's own list, not a copy: adding or removing entries here changes it for
// everyone.
std::vector<Ref<Character>>& Characters() { return BS().characters; }

Vec3 G() { return PhysicsWorld::Of(World::Current()).gravity(); }
void G(Vec3 gravity) { PhysicsWorld::Of(World::Current()).SetGravity(gravity); }

bool IsStarting() { return MB::IsStarting(); }
bool IsPlaying() { return MB::IsPlaying(); }
bool IsPause() { return MB::IsPause(); }
bool IsLevelCompleted() { return MB::IsLevelCompleted(); }
bool IsGameOver() { return MB::IsGameOver(); }
bool IsSettings() { return MB::IsSettings(); }
bool IsShifting() { return MB::IsShifting(); }
bool IsClick() { return MB::IsClick(); }
bool IsDown() { return MB::IsDown(); }
bool IsUp() { return MB::IsUp(); }
Vec3 MP() { return MB::MP(); }
float DT() { return MB::DT(); }

void GameOver(bool isComplete) { GC().GameOver(isComplete); }
void GameOver(bool isComplete, const LeaderBoardDatas& datas) { GC().GameOver(isComplete, datas); }
void LevelCompleted() { GC().LevelCompleted(); }
void LevelCompleted(const LeaderBoardDatas& datas) { GC().LevelCompleted(datas); }
void Replay(float time) { CC().Replay(time); }

// Goes straight to the device; callers that should respect the player's setting need the Vib
// overload.
void Vibrate(long ms) { Services::Haptics().Vibrate(ms); }

void Vibrate(Vib v) {
  if (!GameController::IsVibration) return;
  Haptics& haptics = Services::Haptics();
  // The three notices use patterns, while Light, Medium and Heavy are single pulses that differ
  // only in length: 10, 15 and 20 ms.
  switch (v) {
    case Vib::Success:
      haptics.VibratePattern({20, 20});
      break;
    case Vib::Warning:
      haptics.VibratePattern({10, 10});
      break;
    case Vib::Error:
      haptics.VibratePattern({20, 20, 20});
      break;
    case Vib::Light:
      haptics.Vibrate(10);
      break;
    case Vib::Medium:
      haptics.Vibrate(15);
      break;
    case Vib::Heavy:
      haptics.Vibrate(20);
      break;
  }
}

}  // namespace A
