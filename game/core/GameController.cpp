// The start, play and end of a run, and the saved-data defaults.
#include "game/core/GameController.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/core/DataReaders.h"
#include "game/core/GameSound.h"
#include "game/core/LevelSpawner.h"
#include "game/core/Progression.h"
#include "game/core/SaturatedInt.h"
#include "game/devpanel/DevHost.h"
#include "game/run/Player.h"
#include "game/ui/CanvasController.h"

using namespace engine;
namespace Cast = ExtensionTypeCast;

// Carries a run from loading through play to its end, and supplies the default values of the saved
// data. Start loads the saved values into the fields and fills the HUD from them; Play then moves
// the state to Playing. From there GameOver or LevelCompleted leaves that state once, writes the
// results to the store in one group and opens the matching screen. The fields keep the finished
// run's values after that write, so the screens can still show them while the store already holds
// those for the next start.
std::map<Data, DataValue> DefaultDatas() {
  // The type of each default fixes the type of its key: writing 0 instead of 0.0f for Score would
  // make it an int, and reading it with Cast::F would throw DataTypeError.
  return {
      {Data::IsWin, true},
      {Data::Score, 0.0f},
      {Data::Best, 0.0f},
      {Data::Level, 1},
      {Data::Diamond, 0},
      {Data::Coin, 0},
      {Data::PlayerName, std::string("Player")},
      {Data::IsVibration, true},
      {Data::PlayerSkinIdx, 0},
      {Data::LevelIdx, -1},
      {Data::Balance, 0},
  };
}

std::vector<Color> DefaultBotCols() {
  return {Color::Bytes(233, 30, 99),  Color::Bytes(156, 39, 176),  Color::Bytes(103, 58, 183),
          Color::Bytes(63, 81, 181),  Color::Bytes(33, 150, 243),  Color::Bytes(3, 169, 244),
          Color::Bytes(0, 188, 212),  Color::Bytes(0, 150, 136),   Color::Bytes(76, 175, 80),
          Color::Bytes(139, 195, 74), Color::Bytes(205, 220, 57),  Color::Bytes(255, 235, 59),
          Color::Bytes(255, 193, 7),  Color::Bytes(255, 152, 0),   Color::Bytes(255, 87, 34),
          Color::Bytes(121, 85, 72),  Color::Bytes(158, 158, 158), Color::Bytes(96, 125, 139)};
}

float GameController::Best() { return Cast::F(Data::Best); }
bool GameController::IsWin() { return Cast::B(Data::IsWin); }

void GameController::Awake() {
  Time::targetFrameRate = 60;
  // The hook is optional, so it is tested before the call.
  if (DevHost::onGameControllerCreated) DevHost::onGameControllerCreated();
}

void GameController::Start() {
  State = GameState::Starting;
  GameTime = gameTime;
  // The saved values must be read before FillHud, which shows the fields, and before the level
  // start is reported with Level.
  ReadSavedValues();
  FillHud();
  A::LS().Init();
  ReportLevelStart(Level);
}

void GameController::ReadSavedValues() {
  Score = Cast::F(Data::Score);
  Coin = Cast::I(Data::Coin);
  Diamond = Cast::I(Data::Diamond);
  Balance = Cast::I(Data::Balance);
  Level = Cast::I(Data::Level);
  IsVibration = Cast::B(Data::IsVibration);
  PlayerSkinIdx = Cast::I(Data::PlayerSkinIdx);
  // Kills and Life are not saved; they begin afresh at each start.
  Kills = 0;
  Life = 1;
}

void GameController::FillHud() {
  CanvasController& cc = A::CC();
  cc.HudScore(Score);
  cc.HudBest(Best());
  cc.HudCoin(Coin);
  cc.HudDiamond(Diamond);
  cc.HudKills(Kills);
  cc.HudLife(Life);
  cc.HudLevelBar(Level, 0, 0, "", 1);
  cc.HudBalance(Balance);
}

void GameController::Update() {
  FollowSoundSettings();
  // A tap on the road starts the run as the play button does, taking the typed name.
  if (State == GameState::Starting && !isStartButton && IsDown()) A::CC().Play();
  if (State == GameState::Pause && !isPauseButton && IsDown()) A::CC().Resume(0);
}

void GameController::OnApplicationQuit() {
  Time::timeScale = 1;
  // LevelCompleted saves the score so that the next start continues from it; clearing it here
  // keeps it from carrying over into a later launch.
  ExtensionData::Set(Data::Score, 0.0f);
}

void GameController::Play() {
  State = GameState::Playing;
  if (::Player* player = A::Player()) player->MouseButtonDown();
  A::CC().ShowHud();
}

void GameController::GameOver(bool isComplete) { GameOver(isComplete, LeaderBoardData::GetDatas()); }

void GameController::GameOver(bool isComplete, const LeaderBoardDatas& datas) {
  // Only a run in play can end, so a second call, or one after LevelCompleted, changes nothing.
  if (State != GameState::Playing) return;
  LeaderBoardData::RemoveNames();
  State = GameState::GameOver;
  PlaySfx(Sfx::GameOver);
  // The end event and the results commit together: a kill keeps both or neither.
  PreferenceStore& prefs = Services::Prefs();
  prefs.BeginGroup();
  ReportLevelEnd(ProgressionStatus::Fail, Level, Score);
  ExtensionData::Set(Data::IsWin, false);
  ExtensionData::Set(Data::Score, 0.0f);
  // Best() reads the store, so the comparison has to come before the new best is written. An equal
  // score is not a new best.
  const bool newBest = Best() < Score;
  if (newBest) ExtensionData::Set(Data::Best, Score);
  prefs.CommitGroup();
  if (newBest && isNewBest) {
    A::CC().NewBest(gameOverWaitTime, Score, Level, datas);
    return;
  }
  // Also reached with a new best when isNewBest is off; Best() then already returns the new score.
  A::CC().GameOver(gameOverWaitTime, Score, Best(), Level, datas, isComplete);
}

void GameController::LevelCompleted() { LevelCompleted(LeaderBoardData::GetDatas()); }

void GameController::LevelCompleted(const LeaderBoardDatas& datas) {
  if (State != GameState::Playing) return;
  State = GameState::LevelCompleted;
  PlaySfx(Sfx::Finish);
  const int held = A::LS().playerBudget;
  const ::Player* player = A::Player();
  if (!player) Log::Warning("GameController: no player in the scene; the level's profit counts from 0");
  // Without a player the start budget counts as 0, so the whole held amount is added to the
  // balance.
  const int startBudget = player ? player->budget : 0;
  PreferenceStore& prefs = Services::Prefs();
  prefs.BeginGroup();
  ReportLevelEnd(ProgressionStatus::Complete, Level, Score);
  ExtensionData::Set(Data::IsWin, true);
  ExtensionData::Set(Data::Score, Score);
  // Adds the level's profit: a balance of 100, 250 held and a start budget of 50 give 300. The sum
  // is made in long long so that it cannot overflow before it is clamped.
  ExtensionData::Set(Data::Balance, ClampToInt(static_cast<long long>(Balance) + held - startBudget));
  // Only the stored level moves on; the field keeps the completed level, which the screen call
  // below passes along.
  ExtensionData::Set(Data::Level, AddSaturated(Level, 1));
  prefs.CommitGroup();
  A::CC().LevelCompleted(levelCompletedWaitTime, Level, held, datas);
}

// The list is kept by hand, so a new field appears in it only when added here. The entry gameTime
// is the configured value, not the GameTime that Start copies from it.
void GameController::ListFields(FieldList& fields) {
  fields.push_back(MakeField("Score", Score));
  fields.push_back(MakeField("Level", Level));
  fields.push_back(MakeField("Diamond", Diamond));
  fields.push_back(MakeField("Coin", Coin));
  fields.push_back(MakeField("PlayerName", PlayerName));
  fields.push_back(MakeField("IsVibration", IsVibration));
  fields.push_back(MakeField("PlayerSkinIdx", PlayerSkinIdx));
  fields.push_back(MakeField("Balance", Balance));
  fields.push_back(MakeField("gameTime", gameTime));
  fields.push_back(MakeField("gameOverWaitTime", gameOverWaitTime));
  fields.push_back(MakeField("levelCompletedWaitTime", levelCompletedWaitTime));
  fields.push_back(MakeField("isStartButton", isStartButton));
  fields.push_back(MakeField("isPauseButton", isPauseButton));
  fields.push_back(MakeField("isNewBest", isNewBest));
}
