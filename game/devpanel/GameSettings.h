// GameSettings: the developer settings panel's controller: opening and closing the
// panel (the first child of its entity) over a stopped game. The panel's rows of
// saved-data widgets land with the settings-panel issue; until then Save and Clear
// have no rows to visit.
#pragma once
#include "engine/scene/Entity.h"
#include "game/Enum.h"
#include "game/core/Singleton.h"

class GameSettings : public Singleton<GameSettings> {
 public:
  void Awake() override;
  // Done() while the panel shows, otherwise Show().
  void Settings();
  // Time scale 0, panel shown, state Settings (the state before it is kept).
  void Show();
  void Save();
  // Time scale 1, panel hidden, the kept state back.
  void Done();
  // Erases the whole preference store.
  void Clear();

 private:
  engine::Ref<engine::Entity> panelSettings;
  GameState tmpState = GameState::Starting;
};
