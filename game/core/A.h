// A: the game's static facade (extending the toolkit's A): the controllers, the
// player, the state and pointer queries, the ends of a run, replay and vibration.
#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "game/Enum.h"
#include "game/ui/LeaderBoardData.h"
#include "toolkit/text/A.h"

class GameController;
class CanvasController;
class CameraController;
class GameSettings;
class LevelSpawner;
class BotSpawner;
class EnvSpawner;
class Player;
class Character;
namespace engine {
class Camera;
}

namespace A {

GameController& GC();
CanvasController& CC();
CameraController& CM();
GameSettings& GS();
LevelSpawner& LS();
BotSpawner& BS();
EnvSpawner& ES();
// The player's behaviour: the cached one while it lives, else the scene's first
// (null when there is none).
::Player* Player();
// The scene's main camera (null when there is none).
engine::Camera* Cam();
::FollowType FollowType();
std::vector<engine::Ref<Character>>& Characters();
// The physics gravity vector of the current world.
engine::Vec3 G();
void G(engine::Vec3 gravity);

bool IsStarting();
bool IsPlaying();
bool IsPause();
bool IsLevelCompleted();
bool IsGameOver();
bool IsSettings();
bool IsShifting();
bool IsClick();
bool IsDown();
bool IsUp();
engine::Vec3 MP();
float DT();

void GameOver(bool isComplete);
void GameOver(bool isComplete, const LeaderBoardDatas& datas);
void LevelCompleted();
void LevelCompleted(const LeaderBoardDatas& datas);
// After `time` seconds the time scale returns to 1 and "Main" is loaded afresh.
void Replay(float time);
// (1 - n) * 0.5: the offset that centres n unit-spaced items.
inline float Start(int n) { return (1 - n) * 0.5f; }
// A vibration of ms milliseconds, whatever the vibration setting.
void Vibrate(long ms);
// A haptic pattern of the kind, only while GameController::IsVibration is on.
void Vibrate(Vib v);

// Shared waits offered to template code (Wfs05 lasts 0.25 s and Wfs025 0.5 s).
inline const engine::Wait Wfs01{0.1f};
inline const engine::Wait Wfs02{0.2f};
inline const engine::Wait Wfs05{0.25f};
inline const engine::Wait Wfs025{0.5f};
inline const engine::Wait Wfs1{1.0f};

}  // namespace A
