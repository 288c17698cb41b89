// Cues to the audio service; the pause followed every frame, the switches outside runs.
#include "game/core/GameSound.h"

#include <algorithm>
#include <cmath>

#include "engine/services/Services.h"
#include "game/core/GameController.h"

using namespace engine;

void PlaySfx(Sfx cue, float pitch) { Services::Audio().PlaySound(int(cue), 1, pitch); }

float PickupPitch(int nth) {
  static constexpr int kSteps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
  constexpr int kTop = int(std::size(kSteps)) - 1;
  return std::exp2(kSteps[std::clamp(nth - 1, 0, kTop)] / 12.0f);
}

void ApplySoundSwitches() {
  Audio& audio = Services::Audio();
  if (!audio.HasOutput()) return;
  PreferenceStore& prefs = Services::Prefs();
  audio.SetSoundOn(prefs.GetInt(kIsSoundKey, kSoundSwitchDefault) != 0);
  audio.SetMusicOn(prefs.GetInt(kIsMusicKey, kSoundSwitchDefault) != 0);
}

// The switches change only where a settings panel can be open, outside a run: they
// are read there every frame, and hold during a run, whose frames read no store.
void FollowSoundSettings() {
  Audio& audio = Services::Audio();
  if (!audio.HasOutput()) return;
  audio.SetMusicPaused(GameController::State == GameState::Pause);
  if (GameController::State != GameState::Playing) ApplySoundSwitches();
}
