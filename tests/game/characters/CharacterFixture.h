// A bare world over fake services with the game's real templates registered, a
// physics world and a seeded shared random source, for the characters' unit tests.
#pragma once
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/characters/BotSpawner.h"
#include "game/characters/Character.h"
#include "tests/game/core/CoreFixture.h"

class CharacterFixture : public CoreFixture {
 protected:
  GameController* gc = nullptr;

  void SetUp() override {
    CoreFixture::SetUp();
    RegisterContent();
    engine::SeedAll(7);
    FreshWorld();
  }

  // An empty world with its physics and a GameController.
  void FreshWorld() {
    world.reset();
    world = std::make_unique<engine::World>();
    engine::PhysicsWorld::Of(*world);
    engine::World::BuildScope scope(*world);
    gc = &world->CreateEntity("GameController").AddComponent<GameController>();
  }

  template <class T = Character>
  T& MakeCharacter(const std::string& name, engine::Vec3 at = {}) {
    engine::World::BuildScope scope(*world);
    engine::Entity& e = world->CreateEntity(name);
    e.transform().SetPosition(at);
    return e.AddComponent<T>();
  }

  BotSpawner& MakeSpawner(int n) {
    engine::World::BuildScope scope(*world);
    engine::Entity& e = world->CreateEntity("BotSpawner");
    BotSpawner& spawner = e.AddComponent<BotSpawner>();
    spawner.n = n;
    return spawner;
  }

  // The follow-name entities made so far (they live under the GameController).
  std::vector<engine::Entity*> Labels(const char* name = "FollowName") const {
    std::vector<engine::Entity*> out;
    for (engine::Transform* t : gc->transform().children())
      if (t->entity().name == name) out.push_back(&t->entity());
    return out;
  }
};
