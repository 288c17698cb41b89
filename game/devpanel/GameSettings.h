// GameSettings: the developer settings panel's controller. Opening the panel (the
// first child of its entity) stops the game and fills one widget per row from the
// live value of the row's saved-data key; Save writes the widgets back to the live
// values and the store; Clear erases the store and puts every row back to its default.
#pragma once
#include <vector>

#include "engine/scene/Entity.h"
#include "game/Enum.h"
#include "game/core/Singleton.h"
#include "game/devpanel/PrefsData.h"

class GameSettings : public Singleton<GameSettings> {
 public:
  std::vector<PrefsData> datas;  // the rows, in display order

  void Awake() override;
  // Done() while the panel shows, otherwise Show().
  void Settings();
  // Time scale 0, panel shown, state Settings (the state before it is kept), rows filled.
  void Show();
  // Every row's widget into its live value, and every live value into the store.
  void Save();
  // Time scale 1, panel hidden, the kept state back.
  void Done();
  // Erases the whole preference store, then resets every row to its key's default.
  void Clear();

  bool IsShowing() const;

 private:
  void ShowData(const PrefsData& row);
  void SaveData(const PrefsData& row);
  void ResetData(const PrefsData& row);

  engine::Ref<engine::Entity> panelSettings;
  GameState tmpState = GameState::Starting;
};
