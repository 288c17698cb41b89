// CanvasController's timed sequences: each waits `time` seconds of scaled game time
// (0: the next frame, whatever the time scale), then switches screens or time scale.
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/core/GameController.h"
#include "game/core/GameSound.h"
#include "game/ui/CanvasController.h"

using namespace engine;

namespace {

Wait After(float seconds) { return Wait(seconds > 0 ? seconds : 0); }

}  // namespace

void CanvasController::GameOver(float time, float score, float best, int level, const LeaderBoardDatas& datas,
                                bool isComplete) {
  resultAsked = {
      ResultRequest::Screen::GameOver, resultAsked.requests + 1, time, score, best, level, 0, isComplete, datas};
  StartRoutine(GameOverRoutine(time, score, best, level, datas, isComplete));
}

void CanvasController::NewBest(float time, float score, int level, const LeaderBoardDatas& datas) {
  resultAsked = {ResultRequest::Screen::NewBest, resultAsked.requests + 1, time, score, 0, level, 0, false, datas};
  StartRoutine(NewBestCor(time, score, level, datas));
}

void CanvasController::LevelCompleted(float time, int level, int balance, const LeaderBoardDatas& datas) {
  resultAsked = {
      ResultRequest::Screen::LevelCompleted, resultAsked.requests + 1, time, 0, 0, level, balance, false, datas};
  StartRoutine(LevelCompletedRoutine(time, level, balance, datas));
}

void CanvasController::Pause(float time) { StartRoutine(PauseRoutine(time)); }
void CanvasController::Resume(float time) { StartRoutine(ResumeRoutine(time)); }
void CanvasController::Replay(float time) { StartRoutine(ReplayRoutine(time)); }

// Result screens are never hidden again here: a replay reloads the scene.
void CanvasController::ShowResult(Entity& screen) {
  if (Entity* h = hud.Get()) h->SetActive(false);
  screen.SetActive(true);
}

// A routine keeps its own copy of the rows: a reference would dangle once it waits.
// cppcheck-suppress passedByValue
Routine CanvasController::GameOverRoutine(float time, float score, float best, int level, LeaderBoardDatas datas,
                                          bool isComplete) {
  co_await After(time);
  ::GameOver* screen = (isComplete ? gameOverComplete : gameOverUnCompleted).Get();
  if (!screen) co_return;
  ShowResult(screen->entity());
  screen->Data(score, best, level, datas);
}

// A routine keeps its own copy of the rows: a reference would dangle once it waits.
// cppcheck-suppress passedByValue
Routine CanvasController::NewBestCor(float time, float score, int level, LeaderBoardDatas datas) {
  co_await After(time);
  ::NewBest* screen = newBest.Get();
  if (!screen) co_return;
  ShowResult(screen->entity());
  screen->Data(score, level, datas);
}

// A routine keeps its own copy of the rows: a reference would dangle once it waits.
// cppcheck-suppress passedByValue
Routine CanvasController::LevelCompletedRoutine(float time, int level, int balance, LeaderBoardDatas datas) {
  co_await After(time);
  ::LevelCompleted* screen = levelCompleted.Get();
  if (!screen) co_return;
  ShowResult(screen->entity());
  PlaySfx(Sfx::LevelCompleted);
  screen->Data(level, balance, datas);
}

// A pause while already paused is ignored: it would overwrite the state to return to.
Routine CanvasController::PauseRoutine(float time) {
  co_await After(time);
  Entity* panel = pause.Get();
  if (!panel || GameController::State == GameState::Pause) co_return;
  panel->SetActive(true);
  Time::timeScale = 0;
  tmpGs = GameController::State;
  GameController::State = GameState::Pause;
}

Routine CanvasController::ResumeRoutine(float time) {
  co_await After(time);
  Entity* panel = pause.Get();
  if (!panel) co_return;
  panel->SetActive(false);
  Time::timeScale = 1;
  GameController::State = tmpGs;
}

Routine CanvasController::ReplayRoutine(float time) {
  co_await After(time);
  Time::timeScale = 1;
  world().LoadScene("Main");
}
