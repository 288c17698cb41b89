// Spawners of the main scene and the character templates.
#include "content/characters/CharactersContent.h"

#include "engine/scene/World.h"
#include "game/characters/BotSpawner.h"
#include "game/characters/EnvSpawner.h"

using namespace engine;

void RegisterCharacterTemplates() {}

void BuildCharacters(World& world) {
  world.CreateEntity("EnvSpawner").AddComponent<EnvSpawner>();
  world.CreateEntity("BotSpawner").AddComponent<BotSpawner>();
}
