// Collecting the scene's characters and creating bots.
#include "game/characters/BotSpawner.h"

#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "game/characters/Character.h"

using namespace engine;

// Awake lists the characters already in the scene before it makes any bots; the other order would
// list each bot twice, once from Create and once from the search. The template is looked up first
// because Create depends on it.
void BotSpawner::Awake() {
  botPf = Templates::Find("Main/Bot");
  for (Character* c : world().FindObjectsOfType<Character>()) characters.emplace_back(c);
  CreateBots(n);
}

void BotSpawner::CreateBots(int count) {
  for (int i = 0; i < count; ++i) Create(Vec3::Zero(), Vec3::Zero());
}

void BotSpawner::Create(Vec3 pos, Vec3 rot) {
  if (!botPf) {
    Log::Error("BotSpawner: no template at Main/Bot; no bot created");
    return;
  }
  Entity& bot = world().Instantiate(*botPf, pos, Quat::Euler(rot.x, rot.y, rot.z), &transform());
  if (Character* c = bot.GetComponent<Character>()) characters.emplace_back(c);
}

void BotSpawner::UpdatePlace() {
  // An entry whose character is gone keeps its slot: with the second of three gone, the others
  // still receive 0 and 2.
  for (size_t i = 0; i < characters.size(); ++i)
    if (Character* c = characters[i].Get()) c->UpdatePlace(static_cast<int>(i));
}
