// Screen switching, HUD setters, the countdown, and the timed sequences for the
// result screens, pause, resume and replay.
#include "game/ui/CanvasController.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/core/DataReaders.h"
#include "game/core/GameController.h"
#include "game/run/TileGenerator.h"

using namespace engine;

namespace {

// Drives the panels and HUD widgets through references that may be empty. Start opens the menu and
// loads the stored name; Play saves the name typed there and passes control to the game
// controller. While a run is on, Update refreshes the board, the level bar and the countdown, each
// only if its widget is set. The setters for numbers and the level bar record their values in
// hudShown before looking for a widget, and ShowRoadProgress relies on that record.
template <class T>
void Show(const Ref<T>& panel, bool on) {
  if (T* p = panel.Get()) {
    // Chosen at compile time, so an Entity needs no entity() and a component needs no SetActive of
    // its own.
    if constexpr (std::is_same_v<T, Entity>)
      p->SetActive(on);
    else
      p->entity().SetActive(on);
  }
}

template <class T>
void SetNumber(const Ref<FormatTxt>& label, T value) {
  // The value goes through float, which holds whole numbers exactly only up to 16,777,216; larger
  // ones may be rounded.
  if (FormatTxt* t = label.Get()) t->Data(static_cast<float>(value));
}

}  // namespace

void CanvasController::Start() {
  Show(menu, true);
  Show(hud, false);
  Show(gameOverComplete, false);
  Show(gameOverUnCompleted, false);
  Show(newBest, false);
  Show(levelCompleted, false);
  Show(pause, false);
  ReadPlayerName();
}

void CanvasController::ReadPlayerName() {
  Entity* entity = world().Find("PlayerName");
  InputField* input = entity ? entity->GetComponent<InputField>() : nullptr;
  // Without the input the stored name is not read, and GameController::PlayerName keeps its value.
  if (!input) return;
  playerNameInp = input;
  GameController::PlayerName = ExtensionTypeCast::Str(Data::PlayerName);
  input->SetText(GameController::PlayerName);
}

void CanvasController::Update() {
  if (!IsPlaying()) return;
  if (hudLeaderBoard) {
    LeaderBoardData::GetDatas(hudRows_);
    HudLeaderBoard(hudRows_);
  }
  if (hudLevelBar) ShowRoadProgress();
  if (hudTime) CountDown();
}

// The level bar follows the road toward the finish line (the other values as set).
void CanvasController::ShowRoadProgress() {
  // Searches the scene only while no road is held, then reuses the reference.
  if (!road_) road_ = world().FindObjectOfType<TileGenerator>();
  const TileGenerator* road = road_.Get();
  // Equal progress means the bar already has this value, so a standing road causes no redraw.
  if (!road || road->Progress() == hudShown.progressScore) return;
  HudLevelBar(hudShown.level, road->Progress(), hudShown.progressBest, hudShown.progressText, hudShown.stage);
}

// Running out of time ends the run as complete.
void CanvasController::CountDown() {
  time += DT();
  const float remaining = GameController::GameTime - time;
  // Zero counts as run out: with a GameTime of 60 and 60.02 s counted, remaining is -0.02, and the
  // label gets 0, not a negative time.
  if (remaining > 0) {
    HudTime(remaining);
    return;
  }
  HudTime(0);
  A::GC().GameOver(true);
}

void CanvasController::HudScore(float score) {
  hudShown.score = score;
  SetNumber(hudScore, score);
}
void CanvasController::HudBest(float best) {
  hudShown.best = best;
  SetNumber(hudBest, best);
}
void CanvasController::HudCoin(int coin) {
  hudShown.coin = coin;
  SetNumber(hudCoin, coin);
}
void CanvasController::HudDiamond(int diamond) {
  hudShown.diamond = diamond;
  SetNumber(hudDiamond, diamond);
}
void CanvasController::HudKills(int kills) {
  hudShown.kills = kills;
  SetNumber(hudKills, kills);
}
void CanvasController::HudLife(int life) {
  hudShown.life = life;
  SetNumber(hudLife, life);
}

void CanvasController::HudBalance(int balance) {
  hudShown.balance = balance;
  // Writes to the label's text directly, going round FormatTxt::Data and its format.
  if (FormatTxt* label = hudBalance.Get())
    if (Text* t = label->txt.Get()) t->text = "$" + std::to_string(balance);
}

void CanvasController::HudLevelBar(int level, float progressScore, float progressBest, const std::string& progressText,
                                   int stage) {
  hudShown.level = level;
  hudShown.progressScore = progressScore;
  hudShown.progressBest = progressBest;
  // When ShowRoadProgress calls, progressText refers to this very member; assigning a std::string
  // to itself leaves it unchanged.
  hudShown.progressText = progressText;
  hudShown.stage = stage;
  if (LevelBar* bar = hudLevelBar.Get()) bar->Data(level, progressScore, progressBest, progressText, stage);
}

void CanvasController::HudTime(float seconds) {
  // The leading :: is needed because inside the class the plain name HudTime means this method,
  // not the widget type.
  if (::HudTime* label = hudTime.Get()) label->Data(seconds);
}

void CanvasController::HudLeaderBoard(const LeaderBoardDatas& datas) {
  if (LeaderBoard* board = hudLeaderBoard.Get()) board->Data(datas);
}

// One line per run start, so a run can be followed in the log.
void CanvasController::ShowHud() {
  Show(menu, false);
  Show(hud, true);
  Log::Info("CanvasController: run started, HUD shown");
}

void CanvasController::Play() {
  // The name is settled, stored and put in the player's row before the run starts. Without an
  // input the current PlayerName is used.
  if (InputField* input = playerNameInp.Get()) GameController::PlayerName = input->text;
  ExtensionData::Set(Data::PlayerName, GameController::PlayerName);
  LeaderBoardData::SetPlayerData(GameController::PlayerName);
  A::GC().Play();
}
