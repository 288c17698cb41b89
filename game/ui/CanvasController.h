// CanvasController: the screens of the main scene (start menu, HUD, pause panel,
// result screens), the HUD numbers, pause, resume and replay. It decides nothing
// about the outcome: GameController calls it with the values to show.
#pragma once
#include <string>

#include "engine/scene/Entity.h"
#include "engine/scene/Routine.h"
#include "game/Enum.h"
#include "game/core/Singleton.h"
#include "game/ui/LeaderBoardData.h"

// The HUD numbers as last set; the number widgets land with the HUD issue.
struct HudValues {
  float score = 0, best = 0;
  int coin = 0, diamond = 0, kills = 0, life = 0, balance = 0;
  int level = 0, stage = 0;
  float progressScore = 0, progressBest = 0;
  std::string progressText;
};

// The result screen last asked for, with its values; the screens land with the
// result-screens issue.
struct ResultRequest {
  enum class Screen { None, GameOver, NewBest, LevelCompleted };
  Screen screen = Screen::None;
  int requests = 0;  // how many result screens were asked for in this scene
  float time = 0, score = 0, best = 0;
  int level = 0, balance = 0;
  bool isComplete = false;
  LeaderBoardDatas datas;
};

class CanvasController : public Singleton<CanvasController> {
 public:
  // Scene-set panels; an absent one is skipped.
  engine::Ref<engine::Entity> menu, hud, pause;
  GameState tmpGs = GameState::Starting;

  HudValues hudShown;
  ResultRequest resultAsked;

  void Start() override;

  void HudScore(float score) { hudShown.score = score; }
  void HudBest(float best) { hudShown.best = best; }
  void HudCoin(int coin) { hudShown.coin = coin; }
  void HudDiamond(int diamond) { hudShown.diamond = diamond; }
  void HudKills(int kills) { hudShown.kills = kills; }
  void HudLife(int life) { hudShown.life = life; }
  void HudBalance(int balance) { hudShown.balance = balance; }
  void HudLevelBar(int level, float progressScore, float progressBest, const std::string& progressText, int stage);

  void ShowHud();
  void GameOver(float time, float score, float best, int level, const LeaderBoardDatas& datas, bool isComplete);
  void NewBest(float time, float score, int level, const LeaderBoardDatas& datas);
  void LevelCompleted(float time, int level, int balance, const LeaderBoardDatas& datas);
  void Pause(float time);
  void Resume(float time);
  // After `time` seconds: time scale 1 and "Main" loaded afresh.
  void Replay(float time);

 private:
  engine::Routine PauseRoutine(float time);
  engine::Routine ResumeRoutine(float time);
  engine::Routine ReplayRoutine(float time);
};
