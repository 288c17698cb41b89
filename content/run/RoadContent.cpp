// The road and its templates: the treadmill with its start point under the
// character's feet and its tile pool, and the registration of every road template.
#include "content/run/RoadContent.h"

#include "content/Tuning.h"
#include "content/run/road/RoadTemplates.h"
#include "content/run/trade/TradeTemplates.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/run/TileGenerator.h"

using namespace engine;

void RegisterRoadTemplates() {
  RegisterTradeTemplates();
  road::RegisterFruitTemplates();
  road::RegisterStallTemplates();
  road::RegisterHouseTemplates();
  road::RegisterPedestrianTemplates();
  road::RegisterFinishLineTemplate();
  road::RegisterTileTemplate();
}

void BuildRoad(World& world) {
  Entity& road = world.CreateEntity("TileGenerator");
  TileGenerator& treadmill = road.AddComponent<TileGenerator>();
  Entity& start = world.CreateEntity("RoadStartPoint");
  start.transform().SetPosition({0, 0, tuning::kRoadStartZ});
  treadmill.startPoint = &start;
  treadmill.mainCamera = Camera::main();
  if (const Template* tile = Templates::Find(road::kTilePath)) treadmill.tilePrefab = *tile;
  treadmill.tilesToPreSpawn = tuning::kTilesToPreSpawn;
  treadmill.tilesWithoutItem = tuning::kTilesWithoutItem;
  treadmill.HasPedestrians = tuning::kHasPedestrians;
}
