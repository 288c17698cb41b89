// The player's settings panel: open and close, the switches, the name and the reset.
#include "game/ui/PlayerSettings.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "game/core/A.h"
#include "game/core/ExtensionData.h"
#include "game/core/GameController.h"
#include "game/core/SoundPrefs.h"
#include "game/ui/CanvasController.h"
#include "toolkit/text/EnumTable.h"

using namespace engine;

namespace {

// Keeps no open flag of its own: whether the panel or the reset question is showing is read from
// their entities' active flags, and most operations check that first. Awake hides both and
// attaches the listeners. Show saves the game state in tmpState, and Done or ResetProgress puts it
// back, so each opening must be matched by one of these. Switches write straight to storage, while
// the name is stored by StoreName, which works only while the panel is open.
template <class T, class F>
void Bind(Ref<PlayerSettings> self, Ref<T>& target, F call) {
  if (T* t = target.Get())
    t->onClick.AddListener([self, call] {
      // The panel is looked up again at each click, so a click that finds no panel does nothing.
      if (PlayerSettings* s = self.Get()) (s->*call)();
    });
}

void BindSwitch(Ref<Toggle>& toggle, void (*store)(bool)) {
  if (Toggle* t = toggle.Get()) t->onValueChanged.AddListener(store);
}

void StoreVibration(bool on) {
  // The flag is the live value that Show reads back; the second write keeps it in the saved data.
  GameController::IsVibration = on;
  ExtensionData::Set(Data::IsVibration, DataValue(on));
}
void StoreSound(bool on) { Services::Prefs().SetInt(kIsSoundKey, on ? 1 : 0); }
void StoreMusic(bool on) { Services::Prefs().SetInt(kIsMusicKey, on ? 1 : 0); }

// Shows a stored value without calling the switch's listener (nothing changed).
void ShowSwitch(Ref<Toggle>& toggle, bool on) {
  if (Toggle* t = toggle.Get()) {
    // Writing the field directly and then refreshing changes only the picture, so opening the
    // panel does not store the value it has just read.
    t->isOn = on;
    t->Refresh();
  }
}

void SetActive(Ref<Entity>& e, bool active) {
  if (Entity* p = e.Get()) p->SetActive(active);
}

}  // namespace

const std::vector<Data>& PlayerSettings::ProgressKeys() {
  // The name and the vibration, sound and music options are left out, which is why they survive a
  // reset.
  static const std::vector<Data> keys{Data::IsWin,   Data::Score, Data::Best,     Data::Level,
                                      Data::Diamond, Data::Coin,  Data::LevelIdx, Data::Balance};
  return keys;
}

void PlayerSettings::Awake() {
  SetActive(panel, false);
  SetActive(confirm, false);
  Ref<PlayerSettings> self(this);
  Bind(self, doneButton, &PlayerSettings::Done);
  Bind(self, resetButton, &PlayerSettings::AskReset);
  Bind(self, confirmButton, &PlayerSettings::ResetProgress);
  Bind(self, cancelButton, &PlayerSettings::CancelReset);
  BindSwitch(vibration, StoreVibration);
  BindSwitch(sound, StoreSound);
  BindSwitch(music, StoreMusic);
  if (InputField* input = nameInput.Get())
    input->onEndEdit.AddListener([self](const std::string&) {
      if (PlayerSettings* s = self.Get()) s->StoreName();
    });
}

bool PlayerSettings::IsShowing() const {
  Entity* p = panel.Get();
  return p && p->activeSelf();
}

bool PlayerSettings::IsAsking() const {
  Entity* c = confirm.Get();
  // The question's own flag can be on while the panel is hidden, so both are required before a
  // reset can go ahead.
  return IsShowing() && c && c->activeSelf();
}

void PlayerSettings::Show() {
  // A second Show would save Settings itself as the state to return to, and Done would then leave
  // the game in it. Without a panel nothing could be closed, so the game is not stopped either.
  if (IsShowing() || !panel) return;
  Time::timeScale = 0;
  SetActive(panel, true);
  SetActive(confirm, false);
  tmpState = GameController::State;
  GameController::State = GameState::Settings;
  PreferenceStore& prefs = Services::Prefs();
  ShowSwitch(sound, prefs.GetInt(kIsSoundKey, kSoundSwitchDefault) != 0);
  ShowSwitch(music, prefs.GetInt(kIsMusicKey, kSoundSwitchDefault) != 0);
  ShowSwitch(vibration, GameController::IsVibration);
  if (InputField* input = nameInput.Get()) input->SetText(GameController::PlayerName);
}

void PlayerSettings::Done() {
  if (!IsShowing()) return;
  // This must come before the panel is hidden, because StoreName returns early once IsShowing is
  // false.
  StoreName();
  SetActive(confirm, false);
  SetActive(panel, false);
  Time::timeScale = 1;
  GameController::State = tmpState;
}

// The menu's name input shows the same name, so a run started from it keeps it.
void PlayerSettings::StoreName() {
  InputField* input = nameInput.Get();
  if (!input || !IsShowing()) return;
  GameController::PlayerName = input->text;
  ExtensionData::Set(Data::PlayerName, DataValue(input->text));
  if (InputField* menuInput = A::CC().playerNameInp.Get()) menuInput->SetText(input->text);
}

void PlayerSettings::AskReset() {
  if (IsShowing()) SetActive(confirm, true);
}

void PlayerSettings::CancelReset() { SetActive(confirm, false); }

void PlayerSettings::ResetProgress() {
  if (!IsAsking()) return;
  // A name still being edited is kept: it is stored while the panel is open and before the
  // progress is erased.
  StoreName();
  PreferenceStore& prefs = Services::Prefs();
  prefs.BeginGroup();
  for (Data key : ProgressKeys()) prefs.DeleteKey(EnumName(key));
  prefs.CommitGroup();
  SetActive(confirm, false);
  SetActive(panel, false);
  GameController::State = tmpState;
  A::Replay(0);  // the new "Main" reads the erased progress back as its defaults
}
