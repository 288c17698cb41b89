// The settings panel's opening and closing.
#include "game/devpanel/GameSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "game/core/GameController.h"

using namespace engine;

void GameSettings::Awake() {
  if (Transform* first = tf().GetChild(0)) {
    panelSettings = &first->entity();
    first->entity().SetActive(false);
  }
}

void GameSettings::Settings() {
  if (Entity* panel = panelSettings.Get(); panel && panel->activeSelf())
    Done();
  else
    Show();
}

// Without a panel there is nothing to close it with, so the game is not stopped.
void GameSettings::Show() {
  Entity* panel = panelSettings.Get();
  if (!panel) {
    Log::Warning("GameSettings: no settings panel in this scene");
    return;
  }
  Time::timeScale = 0;
  panel->SetActive(true);
  tmpState = GameController::State;
  GameController::State = GameState::Settings;
}

void GameSettings::Save() {}

void GameSettings::Done() {
  Time::timeScale = 1;
  if (Entity* panel = panelSettings.Get()) panel->SetActive(false);
  GameController::State = tmpState;
}

void GameSettings::Clear() { Services::Prefs().DeleteAll(); }
