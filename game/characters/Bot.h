// Bot: a computer-controlled rival. When first activated it moves under the bot
// spawner's entity, which lists it among the characters.
#pragma once
#include "game/characters/Character.h"

class Bot : public Character {
 public:
  void Start() override { Init(); }
};
