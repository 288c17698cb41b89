// Small headless trade scenes: the real player's character (its content builder) at
// the origin in a seeded world with physics, Playing, and stalls, buyers,
// pedestrians and finish lines made next to it. Frames are 1/60 s.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/run/PlayerContent.h"
#include "content/run/trade/TradeTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/core/LevelSpawner.h"
#include "game/run/Buyer.h"
#include "game/run/Fruit.h"
#include "game/run/Languu.h"
#include "game/run/PlayerCollision.h"
#include "game/run/TileGenerator.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/GameHarness.h"

class TradeScene : public ::testing::Test {
 protected:
  LogCapture log;
  GameHarness game;
  engine::Entity* player = nullptr;
  PlayerCollision* trades = nullptr;
  TileGenerator* road = nullptr;

  void SetUp() override {
    engine::World& w = game.world();
    engine::PhysicsWorld::Of(w);
    {
      engine::World::BuildScope scope(w);
      w.CreateEntity("GameController").AddComponent<GameController>();
      w.CreateEntity("LevelSpawner").AddComponent<LevelSpawner>();
      road = &w.CreateEntity("TileGenerator").AddComponent<TileGenerator>();
      player = &BuildPlayerCharacter(w);
    }
    trades = player->GetComponent<PlayerCollision>();
    game.Step();
    GameController::State = GameState::Playing;
  }

  engine::World& world() { return game.world(); }
  int& budget() { return A::LS().playerBudget; }
  engine::Transform& holder() { return *player->transform().Find("MeshCont/FruitHolder"); }

  // A fruit like a stall's: a small trigger volume and a price.
  engine::Entity& MakeFruit(engine::Transform* parent, int price, const std::string& name = "Apple") {
    engine::Entity& e = world().CreateEntity(name, parent);
    auto& volume = e.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {0.4f, 0.4f, 0.4f};
    e.AddComponent<Fruit>().price = price;
    return e;
  }

  // A stall volume at `at` with `count` "Spawn" places each holding a fruit at `price`.
  engine::Entity& MakeStall(engine::Vec3 at, int count, int price) {
    engine::World::BuildScope scope(world());
    engine::Entity& stall = world().CreateEntity("Stall");
    stall.tag = "Languu";
    stall.transform().SetPosition(at);
    auto& volume = stall.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {2, 2, 2};
    stall.AddComponent<Languu>();
    engine::Entity& mesh = world().CreateEntity("MeshCont", &stall.transform());
    world().CreateEntity("girlstand Variant", &mesh.transform()).transform().SetLocalPosition({0, 1.5f, 1});
    for (int i = 0; i < count; ++i) {
      engine::Entity& spawn = world().CreateEntity("Spawn", &stall.transform());
      spawn.tag = "Spawn";
      spawn.transform().SetLocalPosition({0.3f * i, 1, 0});
      MakeFruit(&spawn.transform(), price);
    }
    return stall;
  }

  // The character carries fruit bought at `price`, named F0, F1, ... bottom first.
  void Carry(int count, int price) {
    for (int i = 0; i < count; ++i) {
      engine::Entity& f = MakeFruit(nullptr, price, "F" + std::to_string(i));
      f.GetComponent<engine::BoxCollider>()->isTrigger = false;
      f.tag = "Untagged";
      f.AddComponent<engine::Rigidbody>().constraints = engine::RigidbodyConstraints::FreezeAll;
      f.transform().SetParent(&holder());
    }
  }

  // A volume with a tag (and a body, as pedestrians have), overlapping the character.
  engine::Entity& MakeVolume(const char* tag, engine::Vec3 at, engine::Transform* parent = nullptr) {
    engine::Entity& e = world().CreateEntity(tag, parent);
    e.tag = tag;
    e.transform().SetPosition(at);
    auto& volume = e.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.size = {1, 2, 1};
    return e;
  }

  // Moves an entity far from the character: its volume leaves at the next step.
  static void SendAway(engine::Entity& e) { e.transform().SetPosition({50, 0, 50}); }

  std::vector<std::string> MoneyLabels() {
    std::vector<std::string> out;
    for (auto& item : trades->allDollars)
      if (item)
        if (auto* label = item->GetComponentInChildren<engine::TextMesh>()) out.push_back(label->text);
    return out;
  }
};
