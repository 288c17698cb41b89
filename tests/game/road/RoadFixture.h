// The main scene running headless, plus ways to read what a road tile carries and to
// lay out an extra treadmill of the real tile template beside the scene's road.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "content/run/road/RoadTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderers.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameController.h"
#include "game/run/Languu.h"
#include "game/run/TileGenerator.h"
#include "game/run/TilePrefab.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/GameHarness.h"

// What one tile shows, read from its entities.
struct TileView {
  int material = -1;  // index into roadMaterais
  std::string sign;   // the landmark's text, empty when hidden
  int stalls[2] = {0, 0};
  bool finishAtStart = false, finishAtEnd = false;

  bool operator==(const TileView&) const = default;
};

inline int CountStalls(TilePrefab& tile, int side) {
  int n = 0;
  for (int k = 3 * side; k < 3 * side + 3; ++k)
    for (engine::Transform* child : tile.spawnPositions[k]->transform().children())
      if (!child->entity().IsDestroying() && child->entity().GetComponent<Languu>()) ++n;
  return n;
}

inline bool HasFinish(engine::Entity& anchor) {
  for (engine::Transform* child : anchor.transform().children())
    if (child->entity().CompareTag("Finish")) return true;
  return false;
}

inline TileView View(TilePrefab& tile) {
  TileView v;
  auto* renderer = tile.transform().Find("Tile")->entity().GetComponent<engine::MeshRenderer>();
  for (size_t i = 0; i < tile.roadMaterais.size(); ++i)
    if (renderer->sharedMaterial() == tile.roadMaterais[i]) v.material = static_cast<int>(i);
  if (tile.landMark->activeSelf()) v.sign = tile.landMark->GetComponentInChildren<engine::TextMesh>(true)->text;
  v.stalls[0] = CountStalls(tile, 0);
  v.stalls[1] = CountStalls(tile, 1);
  v.finishAtStart = HasFinish(*tile.startPoint);
  v.finishAtEnd = HasFinish(*tile.endPoint);
  return v;
}

inline TileView Plain(int material, std::string sign = "") { return {material, std::move(sign), {0, 0}, false, false}; }
inline TileView Stalls(int side0, int side1) { return {0, "", {side0, side1}, false, false}; }
inline TileView BuyerTile() { return {2, "", {0, 0}, false, false}; }

class RoadTest : public ::testing::Test {
 protected:
  LogCapture log;
  GameHarness game;

  void SetUp() override { game.StartGame(); }

  engine::World& world() { return game.world(); }
  TileGenerator& SceneRoad() { return *world().FindObjectOfType<TileGenerator>(); }

  // A camera of the test's own, looking down +z from `at`.
  engine::Camera& TestCamera(engine::Vec3 at) {
    engine::Entity& e = world().CreateEntity("TestCamera");
    e.transform().SetPosition(at);
    return e.AddComponent<engine::Camera>();
  }

  // A second treadmill of the real tile template, far to the side of the scene's road;
  // it lays out its tiles in the next frame.
  TileGenerator& ExtraRoad(int tiles, int empty, engine::Vec3 at = {300, 0, 0}) {
    engine::Entity& root = world().CreateEntity("ExtraRoad");
    root.transform().SetPosition(at);
    engine::Entity& start = world().CreateEntity("ExtraStart");
    start.transform().SetPosition(at);
    TileGenerator& road = root.AddComponent<TileGenerator>();
    road.startPoint = &start;
    road.tilePrefab = *engine::Templates::Find(road::kTilePath);
    road.tilesToPreSpawn = tiles;
    road.tilesWithoutItem = empty;
    road.mainCamera = &TestCamera(at + engine::Vec3{0, 5, -30});
    game.Step();
    return road;
  }

  std::vector<TileView> Views(TileGenerator& road) {
    std::vector<TileView> out;
    for (auto& tile : road.spawnedTiles) out.push_back(View(*tile));
    return out;
  }
};

inline void PrintTo(const TileView& v, std::ostream* os) {
  *os << "{material " << v.material << ", sign \"" << v.sign << "\", stalls " << v.stalls[0] << "/" << v.stalls[1]
      << (v.finishAtStart ? ", finish at start" : "") << (v.finishAtEnd ? ", finish at end" : "") << "}";
}
