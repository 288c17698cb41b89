// The settings panel: opening, closing, and the rows' show, save and reset.
#include "game/devpanel/GameSettings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "game/core/ExtensionData.h"
#include "game/core/GameController.h"
#include "game/devpanel/LiveValues.h"
#include "game/devpanel/SettingsWidgets.h"
#include "toolkit/text/EnumTable.h"

using namespace engine;

namespace {

// Moves each row's value between three places: the widget, the game's live field and the
// preference store. Show copies live to widget, Save copies widget to live and then live to store,
// and Clear copies the erased store's default to both others. Done only closes the panel, so edits
// that were not saved before it never reach the live values.
void LogBadRow(const PrefsData& row, std::string_view why) {
  Log::Warning("Settings panel: row " + std::string(EnumName(row.key)) + " " + std::string(why));
}

}  // namespace

void GameSettings::Awake() {
  if (Transform* first = tf().GetChild(0)) {
    panelSettings = &first->entity();
    // Hidden from the start, so the first Settings() call opens the panel.
    first->entity().SetActive(false);
  }
}

bool GameSettings::IsShowing() const {
  Entity* panel = panelSettings.Get();
  // A missing panel counts as not showing, which sends Settings() to Show() and its warning.
  return panel && panel->activeSelf();
}

void GameSettings::Settings() {
  if (IsShowing())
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
  // Must be read before State is overwritten on the next line, since Done() puts this value back.
  tmpState = GameController::State;
  GameController::State = GameState::Settings;
  for (const PrefsData& row : datas) ShowData(row);
}

void GameSettings::Save() {
  for (const PrefsData& row : datas) SaveData(row);
}

void GameSettings::Done() {
  Time::timeScale = 1;
  if (Entity* panel = panelSettings.Get()) panel->SetActive(false);
  GameController::State = tmpState;
}

void GameSettings::Clear() {
  // The erase has to come before the loop, because ResetData reads the store to get each default.
  Services::Prefs().DeleteAll();
  for (const PrefsData& row : datas) ResetData(row);
}

void GameSettings::ShowData(const PrefsData& row) {
  Entity* go = row.go.Get();
  std::optional<DataValue> live = LiveValues::Get(row.key);
  // A row without a widget or live value is skipped, and the rows after it are still filled.
  if (!go || !live) return;
  SettingsWidgets::Show(*go, *live);
}

// A row whose widget gives nothing still stores the unchanged live value.
void GameSettings::SaveData(const PrefsData& row) {
  std::optional<DataValue> live = LiveValues::Get(row.key);
  std::optional<DataValue> kind = LiveValues::KeyKind(row.key);
  if (!live || !kind) {
    LogBadRow(row, "has no live value; nothing saved");
    return;
  }
  if (Entity* go = row.go.Get())
    if (std::optional<DataValue> read = SettingsWidgets::Read(*go, *kind)) LiveValues::Set(row.key, *read);
  try {
    // Read again rather than taken from `live`, which was fetched before the widget's value was
    // written.
    ExtensionData::Set(row.key, *LiveValues::Get(row.key));
  } catch (const DataTypeError&) {
    // Caught per row, so one mismatched key does not keep the rows after it from being saved.
    LogBadRow(row, "holds a value of another kind than its key; nothing saved");
  }
}

// After the store was erased the stored value is the key's default.
void GameSettings::ResetData(const PrefsData& row) {
  Entity* go = row.go.Get();
  std::optional<DataValue> kind = LiveValues::KeyKind(row.key);
  if (!go || !kind) return;
  std::optional<DataValue> needed = SettingsWidgets::NeededKind(*go, *kind);
  DataValue stored;
  if (!needed || !ExtensionData::Read(row.key, stored)) return;
  // The variant index stands for the kind: a Slider needs a float, so an int key stops here with
  // widget and live value both untouched.
  if (stored.index() != needed->index()) {
    LogBadRow(row, "has a widget that cannot hold its key's kind; left as it is");
    return;
  }
  SettingsWidgets::Show(*go, stored);
  LiveValues::Set(row.key, stored);
}
