// TilePrefab: one length of road and what stands on it. The treadmill tells it what to
// carry each time it is placed: a plain or landmark tile, stalls filled with fruit,
// buyers with their houses, the finish line, a pedestrian. Clearing destroys what the
// spawn points hold; the finish line (under startPoint or endPoint) stays.
// Sides: spawn points 0 and 1 serve side 0, 3 and 4 side 1; 2 and 5 are only cleared.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Registry.h"
#include "game/core/MB.h"
#include "game/run/Fruit.h"

class TilePrefab : public MB {
 public:
  engine::Ref<engine::Entity> startPoint;
  engine::Ref<engine::Entity> endPoint;
  std::vector<engine::Template> fruits;
  std::vector<engine::Template> buyers;
  std::vector<engine::Template> languus;
  std::vector<engine::Template> houses;
  engine::Template finishLine;
  std::vector<engine::Template> pedestrians;
  engine::Ref<engine::Entity> landMark;
  std::vector<engine::Ref<engine::Entity>> spawnPositions;
  std::vector<engine::Ref<engine::Entity>> pedestrianSpawnPos;
  std::vector<std::shared_ptr<engine::Material>> roadMaterais;  // stall/plain, landmark, buyer
  int averageBuyPrice = 0;
  int averageBuyQuantity = 0;
  int averageSellPrice = 0;
  std::unique_ptr<Fruit> randomGauss = std::make_unique<Fruit>();
  engine::Ref<engine::Entity> tileMesh;
  engine::Rng random;

  TilePrefab();

  // Clears the tile and gives "Tile" the landmark material.
  void DeactivateAllFruit();
  // mode 0: a plain tile; 1 or 2: a landmark tile ("Tile" turned half round for 1).
  // landMarkType 1 shows "Buy LOW", 2 "Sell HIGH", 0 hides the sign.
  void DeactivateAllFruit(int mode, int landMarkType);
  // spawnNum 0: the finish line at the tile's start; 1: a stall on a random side
  // (or on `side`); otherwise a stall on each side.
  void ActivateRandomFruit(int spawnNum);
  void ActivateRandomFruit(int spawnNum, int side);
  // As above with buyers, road material 2 and the finish line at the tile's end.
  void ActivateRandomBuyer(int spawnNum);
  void ActivateRandomBuyer(int spawnNum, int side);
  void SpawnPedestrian();
  // One frame's walk: each pedestrian spawn point moves 1 to 3 units per second
  // (drawn anew each frame) along its own backward axis.
  void WalkPedestrian();
  void DeactivateAllPedestrian();

  void ListFields(engine::FieldList& fields) override;

 private:
  enum class Kind { Stall, Buyer };
  static constexpr int kRandomSide = -1;
  void Activate(Kind kind, int spawnNum, int side);
  void ClearSpawnPositions();
  void UseRoadMaterial(int index);
  engine::Transform* FindTileMesh();
  engine::Transform* SpawnPoint(int side);
  void SpawnLanguu(int side);
  void SpawnFruitInLanguu(engine::Entity& stall);
  void SpawnBuyer(int side);
};
