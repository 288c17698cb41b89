// Level boundaries from the game state's changes.
#include "app/LevelWatch.h"

#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/core/LevelSpawner.h"

// Compares the game state with the one kept from the previous call, so it belongs once in every
// frame: a state that comes and goes between two calls goes unnoticed.
LevelWatch::Change LevelWatch::AfterStep() {
  const GameState state = GameController::State;
  const bool started = state == GameState::Playing && lastState_ == GameState::Starting;
  const bool ended =
      lastState_ == GameState::Playing && (state == GameState::LevelCompleted || state == GameState::GameOver);
  // Stored before any return, so the same transition is not reported again next frame.
  lastState_ = state;
  if (started) {
    current_ = {GameController::Level, A::LS().playerBudget, 0, 0, 0, false};
    playing_ = true;
    return Change::Started;
  }
  if (!ended) return Change::None;
  current_.finishBudget = A::LS().playerBudget;
  current_.completed = state == GameState::LevelCompleted;
  playing_ = false;
  return Change::Ended;
}
