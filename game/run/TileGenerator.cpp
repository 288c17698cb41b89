// The treadmill: building the tile pool, moving and recycling it, and the sequencer.
#include "game/run/TileGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Scalar.h"
#include "engine/scene/World.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/core/LevelSpawner.h"
#include "game/run/Player.h"

using namespace engine;

namespace {

// Runs an endless road out of a fixed pool of tiles. Start fills the queue of segment types and
// lays the pool end to end; during a run Update moves the whole road back, and it sends the front
// tile to the far end once that tile is behind the camera. Tiles laid after the empty ones, and
// recycled tiles, pass through Sequence, which picks their contents from the front of queue and
// from counter, so they must reach it in road order. spawnedTiles keeps that order, nearest first.
Vec3 LocalStart(TilePrefab& tile) {
  Entity* start = tile.startPoint.Get();
  return start ? start->transform().localPosition() : Vec3{};
}

Vec3 EndPosition(TilePrefab& tile) {
  Entity* end = tile.endPoint.Get();
  return end ? end->transform().position() : tile.transform().position();
}

}  // namespace

// The sequencer uses the entries from last to first: type 5, {1, 2, 2}, gives stall tiles with 2,
// 2 and 1 stalls, then buyer tiles in the same pattern.
std::array<int, 3> TileGenerator::Entries(int segmentType) {
  switch (segmentType) {
    case 3:
      return {1, 0, 1};
    case 4:
      return {1, 2, 1};
    case 5:
      return {1, 2, 2};
    case 6:
      return {2, 2, 2};
    default:
      return {0, 0, 0};
  }
}

void TileGenerator::Start() {
  if (!mainCamera) mainCamera = Camera::main();
  // The queue must be full before the road is built: MeasureFinish counts its segments and
  // Sequence consumes them.
  FillQueue();
  BuildRoad();
}

void TileGenerator::FillQueue() {
  queue = {};
  queue.push(3);
  // The upper bound is excluded, so each draw gives 4 or 5, and both draws may agree.
  queue.push(Random::Range(4, 6));
  queue.push(Random::Range(4, 6));
  queue.push(6);
  queue.push(0);
}

void TileGenerator::BuildRoad() {
  if (!tilePrefab) {
    if (tilesToPreSpawn > 0) Log::Error("TileGenerator: no tile template; the road stays empty");
    return;
  }
  Vec3 p = startPoint ? startPoint->transform().position() : transform().position();
  int empty = tilesWithoutItem;
  for (int i = 0; i < tilesToPreSpawn; ++i) {
    Entity& made = world().Instantiate(tilePrefab, p, Quat::Identity());
    TilePrefab* tile = made.GetComponent<TilePrefab>();
    if (!tile) {
      Log::Error("TileGenerator: the tile template has no TilePrefab; the road stops at " + std::to_string(i));
      world().Destroy(made);
      return;
    }
    // Puts the tile's start point, not its origin, on p: with the start at local z -5 and p at z
    // 20, the origin goes to z 25.
    made.transform().SetPosition(p - LocalStart(*tile));
    // Comes after the tile is placed, because it reads the end point's world position, and before
    // the first Sequence call, while no segment has left the queue.
    if (i == 0) MeasureFinish(*tile, p);
    if (empty > 0) {
      tile->DeactivateAllFruit(0, empty == 1 ? 1 : 0);
      --empty;
    } else {
      Sequence(*tile);
    }
    p = EndPosition(*tile);
    made.transform().SetParent(&transform());
    spawnedTiles.push_back(tile);
  }
}

// The finish line stands at the start of the tile after the empty tiles and the eight
// tiles of every segment before the last; tiles are all as long as the first.
void TileGenerator::MeasureFinish(TilePrefab& first, Vec3 roadStart) {
  int segments = 0;
  for (std::queue<int> rest = queue; !rest.empty() && rest.front() != 0; rest.pop()) ++segments;
  const Vec3 along = first.transform().forward();
  const float tileLength = Dot(EndPosition(first) - roadStart, along);
  const ::Player* player = A::Player();
  const Vec3 from = player ? player->transform().position() : roadStart;
  // With 2 empty tiles, 4 segments, tiles 10 long and the character 5 past the road's start, this
  // is -5 + (2 + 32) * 10 = 335.
  finishDistance = Dot(roadStart - from, along) + (tilesWithoutItem + 8 * segments) * tileLength;
}

// The test avoids dividing by zero before the road is measured; the clamp holds 1 while the road
// runs on past the finish line.
float TileGenerator::Progress() const { return finishDistance > 0 ? Clamp01(distanceCovered / finishDistance) : 0; }

void TileGenerator::Update() {
  if (A::LS().playerBudget < 0) A::GC().GameOver(false);
  if (IsPlaying() && isMoving) MoveRoad();
  RecycleFirstTile();
}

void TileGenerator::MoveRoad() {
  if (spawnedTiles.empty()) return;
  TilePrefab* first = spawnedTiles.front().Get();
  if (!first) return;
  transform().Translate(-first->transform().forward() * (DT() * tileMoveSpeed), Space::World);
  distanceCovered += DT() * tileMoveSpeed;
  Camera* camera = mainCamera.Get();
  if (!camera) return;
  for (const auto& ref : spawnedTiles) {
    TilePrefab* tile = ref.Get();
    Entity* start = tile ? tile->startPoint.Get() : nullptr;
    if (start && camera->WorldToViewportPoint(start->transform().position()).y < 1) tile->WalkPedestrian();
  }
}

void TileGenerator::RecycleFirstTile() {
  Camera* camera = mainCamera.Get();
  if (!camera || spawnedTiles.empty()) return;
  TilePrefab* first = spawnedTiles.front().Get();
  Entity* end = first ? first->endPoint.Get() : nullptr;
  // A negative viewport z lies behind the camera, so the tile stays until its far end has passed.
  if (!end || camera->WorldToViewportPoint(end->transform().position()).z >= 0) return;
  // With a single tile, the road's end is its own end.
  TilePrefab* last = spawnedTiles.back().Get();
  if (!last) return;
  spawnedTiles.erase(spawnedTiles.begin());
  float scaleZ = first->transform().localScale().z;
  // The start offset is in the tile's local units and has to be scaled before it is taken from a
  // world position.
  first->transform().SetPosition(EndPosition(*last) - LocalStart(*first) * scaleZ);
  Sequence(*first);
  spawnedTiles.push_back(first);
}

void TileGenerator::Sequence(TilePrefab& tile) {
  if (HasPedestrians) tile.SpawnPedestrian();
  if (queue.empty()) {
    // The level's segments have all been laid: the road goes on plain.
    tile.DeactivateAllFruit(0, 0);
    return;
  }
  int type = queue.front();
  // Counts 6 down to 0 come here, and the tile at count 0 takes the type off the queue.
  if (type == 0 && counter != 7) {
    // One finish line, on the last segment's first tile: the rest of it is plain road.
    tile.DeactivateAllFruit(0, 0);
    if (--counter < 0) {
      queue.pop();
      counter = 7;
    }
    return;
  }
  std::array<int, 3> e = Entries(type);
  switch (counter) {
    case 7:
      SequenceTile(tile, type, e[2], false);
      break;
    case 6:
      SequenceTile(tile, type, e[1], false);
      break;
    case 5:
      SequenceTile(tile, type, e[0], false);
      break;
    case 4:
      tile.DeactivateAllFruit(2, type != 0 ? 2 : 0);
      break;
    case 3:
      SequenceTile(tile, type, e[2], true);
      break;
    case 2:
      SequenceTile(tile, type, e[1], true);
      break;
    case 1:
      SequenceTile(tile, type, e[0], true);
      break;
    default:
      queue.pop();
      // After the pop the front is the coming segment's type, so the sign announces what follows;
      // front() may not be called on an empty queue, hence the test before it.
      tile.DeactivateAllFruit(1, !queue.empty() && queue.front() != 0 ? 1 : 0);
      counter = 7;
      return;
  }
  --counter;
}

void TileGenerator::SequenceTile(TilePrefab& tile, int type, int entry, bool isBuyerTile) {
  // For type 3 the entry is the side of a single stall or buyer; for the other types it is how
  // many to place, and 0 asks for the finish line.
  if (type == 3)
    isBuyerTile ? tile.ActivateRandomBuyer(1, entry) : tile.ActivateRandomFruit(1, entry);
  else
    isBuyerTile ? tile.ActivateRandomBuyer(entry) : tile.ActivateRandomFruit(entry);
}

void TileGenerator::ListFields(FieldList& fields) {
  fields.push_back(MakeField("tileMoveSpeed", tileMoveSpeed));
  fields.push_back(MakeField("tilesToPreSpawn", tilesToPreSpawn));
  fields.push_back(MakeField("tilesWithoutItem", tilesWithoutItem));
  fields.push_back(MakeField("isMoving", isMoving));
  fields.push_back(MakeField("HasPedestrians", HasPedestrians));
  fields.push_back(MakeField("counter", counter));
}
