// TileGenerator: the road treadmill. Lays out a fixed pool of tiles end to end when it
// starts, moves them toward the camera while a run is under way and the trades allow
// it, recycles the tile behind the camera to the far end (at most one a frame) and
// fills it through the segment sequencer. Ends the run when the budget is below zero.
// Counts the distance the road has moved against the distance to the finish line.
//
// Segment of eight tiles, by counter (7 at its start, counting down):
//   7 6 5   stall tiles (entries c, b, a of the segment type)
//   4       "Sell HIGH" landmark
//   3 2 1   buyer tiles (entries c, b, a)
//   0       closing landmark: the next type begins, "Buy LOW" unless it is the last
// Types in a level's queue: 3, two of {4, 5}, 6, then 0: the finish line on its first
// tile and plain road on the seven after it.
#pragma once
#include <array>
#include <queue>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "game/core/MB.h"
#include "game/run/TilePrefab.h"

class TileGenerator : public MB {
 public:
  engine::Ref<engine::Camera> mainCamera;  // scene-set; empty: the scene's main camera
  engine::Ref<engine::Entity> startPoint;  // scene-set
  engine::Template tilePrefab;             // scene-set
  float tileMoveSpeed = 12;                // units per second
  int tilesToPreSpawn = 0;                 // scene-set
  int tilesWithoutItem = 0;                // scene-set
  bool isMoving = true;
  bool HasPedestrians = false;
  int counter = 7;
  std::vector<engine::Ref<TilePrefab>> spawnedTiles;
  std::queue<int> queue;
  float distanceCovered = 0;  // units the road has moved this level
  float finishDistance = 0;   // units from the character to the finish line when the road is built

  // The run's progress toward the finish line: distanceCovered / finishDistance, 0...1.
  float Progress() const;

  // The entries (first, second, third) of a segment type; zeros for any other type.
  static std::array<int, 3> Entries(int segmentType);

  void Start() override;
  void Update() override;

  void ListFields(engine::FieldList& fields) override;

 private:
  void FillQueue();
  void BuildRoad();
  void MeasureFinish(TilePrefab& first, engine::Vec3 roadStart);
  void MoveRoad();
  void RecycleFirstTile();
  // Gives a tile its contents and advances the sequencer by one tile.
  void Sequence(TilePrefab& tile);
  void SequenceTile(TilePrefab& tile, int type, int entry, bool isBuyerTile);
};
