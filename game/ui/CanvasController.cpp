// Screen switching, pause, resume and replay sequences.
#include "game/ui/CanvasController.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "game/core/GameController.h"

using namespace engine;

namespace {

void Show(const Ref<Entity>& panel, bool on) {
  if (Entity* e = panel.Get()) e->SetActive(on);
}

// A wait of 0 ends at the next frame, whatever the time scale.
Wait After(float seconds) { return Wait(seconds > 0 ? seconds : 0); }

}  // namespace

void CanvasController::Start() {
  Show(menu, true);
  Show(hud, false);
  Show(pause, false);
}

void CanvasController::HudLevelBar(int level, float progressScore, float progressBest, const std::string& progressText,
                                   int stage) {
  hudShown.level = level;
  hudShown.progressScore = progressScore;
  hudShown.progressBest = progressBest;
  hudShown.progressText = progressText;
  hudShown.stage = stage;
}

void CanvasController::ShowHud() {
  Show(menu, false);
  Show(hud, true);
}

void CanvasController::GameOver(float time, float score, float best, int level, const LeaderBoardDatas& datas,
                                bool isComplete) {
  resultAsked = {ResultRequest::Screen::GameOver, resultAsked.requests + 1, time, score, best, level, 0, isComplete,
                 datas};
}

void CanvasController::NewBest(float time, float score, int level, const LeaderBoardDatas& datas) {
  resultAsked = {ResultRequest::Screen::NewBest, resultAsked.requests + 1, time, score, 0, level, 0, false, datas};
}

void CanvasController::LevelCompleted(float time, int level, int balance, const LeaderBoardDatas& datas) {
  resultAsked = {ResultRequest::Screen::LevelCompleted, resultAsked.requests + 1, time, 0, 0, level, balance, false,
                 datas};
}

void CanvasController::Pause(float time) { StartRoutine(PauseRoutine(time)); }
void CanvasController::Resume(float time) { StartRoutine(ResumeRoutine(time)); }
void CanvasController::Replay(float time) { StartRoutine(ReplayRoutine(time)); }

Routine CanvasController::PauseRoutine(float time) {
  co_await After(time);
  if (!pause) co_return;
  Show(pause, true);
  Time::timeScale = 0;
  tmpGs = GameController::State;
  GameController::State = GameState::Pause;
}

Routine CanvasController::ResumeRoutine(float time) {
  co_await After(time);
  if (!pause) co_return;
  Show(pause, false);
  Time::timeScale = 1;
  GameController::State = tmpGs;
}

Routine CanvasController::ReplayRoutine(float time) {
  co_await After(time);
  Time::timeScale = 1;
  world().LoadScene("Main");
}
