// CanvasController: the screens of the main scene (start menu, HUD, pause panel,
// result screens), the HUD numbers and the optional countdown, pause, resume and
// replay, and the play button's name handling. It decides nothing about the outcome:
// GameController calls it with the values to show.
#pragma once
#include <string>

#include "engine/scene/Entity.h"
#include "engine/scene/Routine.h"
#include "engine/ui/InputField.h"
#include "game/Enum.h"
#include "game/core/Singleton.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/GameOver.h"
#include "game/ui/HudTime.h"
#include "game/ui/LeaderBoard.h"
#include "game/ui/LeaderBoardData.h"
#include "game/ui/LevelBar.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/NewBest.h"

class TileGenerator;

// The HUD numbers as last set (whether or not the scene has their widgets).
struct HudValues {
  float score = 0, best = 0;
  int coin = 0, diamond = 0, kills = 0, life = 0, balance = 0;
  int level = 0, stage = 0;
  float progressScore = 0, progressBest = 0;
  std::string progressText;
};

// The result screen last asked for, with its values.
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
  // Scene-set panels, screens and widgets; an absent one is skipped.
  engine::Ref<engine::Entity> menu, hud;
  engine::Ref<::GameOver> gameOverComplete;
  engine::Ref<::GameOver> gameOverUnCompleted;
  engine::Ref<::NewBest> newBest;
  engine::Ref<::LevelCompleted> levelCompleted;
  engine::Ref<engine::Entity> pause;
  engine::Ref<::HudTime> hudTime;  // its presence switches the countdown on
  engine::Ref<FormatTxt> hudKills, hudScore, hudBest, hudDiamond, hudCoin, hudLife, hudBalance;
  engine::Ref<LevelBar> hudLevelBar;
  engine::Ref<LeaderBoard> hudLeaderBoard;
  GameState tmpGs = GameState::Starting;          // the state in force when paused
  engine::Ref<engine::InputField> playerNameInp;  // the "PlayerName" input, found at start
  float time = 0;                                 // seconds of play counted by the countdown

  HudValues hudShown;
  ResultRequest resultAsked;

  // Shows the menu, hides the rest, reads the player's name into the name input.
  void Start() override;
  // While playing: the live board, the level bar's progress along the road and the
  // countdown.
  void Update() override;

  void HudScore(float score);
  void HudBest(float best);
  void HudCoin(int coin);
  void HudDiamond(int diamond);
  void HudKills(int kills);
  void HudLife(int life);
  // "$" and the balance; the widget's own format is not used.
  void HudBalance(int balance);
  void HudLevelBar(int level, float progressScore, float progressBest, const std::string& progressText, int stage);
  void HudTime(float time);
  void HudLeaderBoard(const LeaderBoardDatas& datas);

  void ShowHud();
  // Each starts its sequence and returns; the screen shows `time` seconds later.
  void GameOver(float time, float score, float best, int level, const LeaderBoardDatas& datas, bool isComplete);
  void NewBest(float time, float score, int level, const LeaderBoardDatas& datas);
  void LevelCompleted(float time, int level, int balance, const LeaderBoardDatas& datas);
  void Pause(float time);
  void Resume(float time);
  // After `time` seconds: time scale 1 and "Main" loaded afresh.
  void Replay(float time);
  // The play button: name from the input, stored, given to the player's row; run starts.
  void Play();

  engine::Routine NewBestCor(float time, float score, int level, LeaderBoardDatas datas);

 private:
  void ReadPlayerName();
  void CountDown();
  void ShowRoadProgress();
  void ShowResult(engine::Entity& screen);
  engine::Routine GameOverRoutine(float time, float score, float best, int level, LeaderBoardDatas datas,
                                  bool isComplete);
  engine::Routine LevelCompletedRoutine(float time, int level, int balance, LeaderBoardDatas datas);
  engine::Routine PauseRoutine(float time);
  engine::Routine ResumeRoutine(float time);
  engine::Routine ReplayRoutine(float time);

  LeaderBoardDatas hudRows_;         // the live board's rows, refilled every frame
  engine::Ref<TileGenerator> road_;  // the road whose progress the level bar shows
};
