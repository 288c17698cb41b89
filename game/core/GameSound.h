// The game's sound cues and the one call each moment makes, plus following the
// player's "Sound" and "Music" switches (stored ints "IsSound", "IsMusic": 1 on,
// 0 off, default 1) and the pause. The cues number the sound bank that content
// builds (content/audio/); the music instruments follow them in the bank.
#pragma once
#include "game/core/SoundPrefs.h"

enum class Sfx {
  Pickup,          // a fruit taken at a stall; pitch rises with each fruit of one stop
  Pay,             // money paid to a stall (the "-$" item)
  Coin,            // a sale's money landing on the budget label (the "+$" item)
  Profit,          // the profit bubble
  Knock,           // a walker knocks the fruit out of the arms
  Button,          // a button press
  Tick,            // one of the countdown's last seconds
  Finish,          // the finish line
  LevelCompleted,  // the level-completed screen
  GameOver,        // the run is lost
  Count
};

void PlaySfx(Sfx cue, float pitch = 1);
// The pitch of the nth fruit (1-based) taken at one stall: up a major pentatonic
// scale, an octave and more at the top.
float PickupPitch(int nth);
// Reads the stored switches into the audio service (at start-up).
void ApplySoundSwitches();
// Reads the pause and, outside a run, the switches into the audio service (each
// frame, from the game controller); nothing is read while the sound goes nowhere.
void FollowSoundSettings();
