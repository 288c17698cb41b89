// BotSpawner: owns the list of all characters of the scene (those present when it is
// created, then the bots it makes from the "Main/Bot" template).
#pragma once
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Registry.h"
#include "game/core/Singleton.h"

class Character;

class BotSpawner : public Singleton<BotSpawner> {
 public:
  int n = 0;  // bots to create
  std::vector<engine::Ref<Character>> characters;

  void Awake() override;
  void CreateBots(int count);
  // A bot at world position pos with Euler angles rot (degrees), under this entity.
  void Create(engine::Vec3 pos, engine::Vec3 rot);
  // Hands each character its index in `characters`; offered to template games.
  void UpdatePlace();

 private:
  const engine::Template* botPf = nullptr;
};
