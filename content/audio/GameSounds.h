// The game's sounds, synthesised by our own code once at start-up: the effects in the
// order of Sfx, then the instruments of the music loop, which GameMusic plays.
#pragma once
#include "engine/audio/Sound.h"
#include "game/core/GameSound.h"

// Bank places of the music's instruments, after the effects.
enum class Instrument { Marimba = int(Sfx::Count), Bass, Shaker, Count };

engine::SoundBank MakeGameSounds();
// A light eight-bar loop (C, Am, F, G, C, Am, Dm, G) of marimba, bass and shaker.
engine::MusicLoop MakeGameMusic();
