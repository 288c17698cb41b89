// Filling a road tile: clearing, landmarks, stalls with their fruit, buyers with their
// houses, the finish line and pedestrians.
#include "game/run/TilePrefab.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Renderers.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "game/run/Buyer.h"
#include "game/run/Prices.h"

using namespace engine;

namespace {

// The half turn about the vertical axis that the side rules use.
constexpr Quat kHalfTurn{0, 1, 0, 0};
// Offsets from the spawn point, mirrored in x so that the house stands on the opposite hand for
// each side.
const Vec3 kHouseOffsetSide0{6.7f, -0.7f, 2.84f};
const Vec3 kHouseOffsetSide1{-6.7f, -0.7f, 2.84f};

// Turns `root`'s descendant at `path`; false (logged) when there is none.
bool TurnChild(Entity& root, const char* path, Quat rotation) {
  Transform* child = root.transform().Find(path);
  if (!child) {
    Log::Error("\"" + root.name + "\" has no child \"" + path + "\"; it stays unturned");
    return false;
  }
  child->SetLocalRotation(rotation);
  return true;
}

// The stall and its descendants, the stall first, then depth first.
void CollectSubtree(Transform& t, std::vector<Transform*>& out) {
  out.push_back(&t);
  for (Transform* child : t.children()) CollectSubtree(*child, out);
}

}  // namespace

TilePrefab::TilePrefab() : random(NewObjectRng()) {}

void TilePrefab::DeactivateAllFruit() {
  ClearSpawnPositions();
  UseRoadMaterial(1);
}

void TilePrefab::DeactivateAllFruit(int mode, int landMarkType) {
  Transform* tile = FindTileMesh();
  if (mode == 0) {
    UseRoadMaterial(0);
  } else {
    UseRoadMaterial(1);
    // Mode 0 skips this turn, so a plain tile keeps the rotation it last had.
    if (tile) tile->SetLocalRotation(mode == 2 ? Quat::Identity() : kHalfTurn);
  }
  // Any type other than 0, 1 or 2 leaves the sign as it is.
  if (Entity* sign = landMark.Get(); sign && (landMarkType == 1 || landMarkType == 2)) {
    sign->SetActive(true);
    if (TextMesh* label = sign->GetComponentInChildren<TextMesh>(true)) {
      label->color = Color(0, 0, 0, 1);
      label->text = landMarkType == 2 ? "Sell HIGH" : "Buy LOW";
    }
  } else if (sign && landMarkType == 0) {
    sign->SetActive(false);
  }
  ClearSpawnPositions();
}

void TilePrefab::ActivateRandomFruit(int spawnNum) { Activate(Kind::Stall, spawnNum, kRandomSide); }
void TilePrefab::ActivateRandomFruit(int spawnNum, int side) { Activate(Kind::Stall, spawnNum, side); }
void TilePrefab::ActivateRandomBuyer(int spawnNum) { Activate(Kind::Buyer, spawnNum, kRandomSide); }
void TilePrefab::ActivateRandomBuyer(int spawnNum, int side) { Activate(Kind::Buyer, spawnNum, side); }

// Common path of the four public calls: clear the tile, set the road material, then place the
// finish line, one item or two. Clearing first keeps a recycled tile from carrying its former
// stalls or buyers along with the new ones.
void TilePrefab::Activate(Kind kind, int spawnNum, int side) {
  DeactivateAllFruit();
  // Has to follow the clearing, which sets the landmark material 1.
  UseRoadMaterial(kind == Kind::Stall ? 0 : 2);
  auto place = [&](int s) { kind == Kind::Stall ? SpawnLanguu(s) : SpawnBuyer(s); };
  if (spawnNum == 0) {
    Entity* anchor = (kind == Kind::Stall ? startPoint : endPoint).Get();
    if (finishLine && anchor) world().Instantiate(finishLine, &anchor->transform());
    return;
  }
  // A given side is used as it stands, and kRandomSide draws 0 or 1. Every count other than 0 and
  // 1 falls through to one item on each side.
  if (spawnNum == 1) {
    place(side == kRandomSide ? random.Next(2) : side);
    return;
  }
  place(0);
  place(1);
}

void TilePrefab::ClearSpawnPositions() {
  for (const auto& point : spawnPositions)
    if (Entity* p = point.Get())
      for (Transform* child : p->transform().children()) world().Destroy(child->entity());
}

void TilePrefab::UseRoadMaterial(int index) {
  Transform* tile = FindTileMesh();
  // With too short a material list the tile keeps its present material. Only the upper bound is
  // tested, since the callers pass 0, 1 or 2.
  if (!tile || index >= static_cast<int>(roadMaterais.size())) return;
  if (Renderer* renderer = tile->entity().GetComponent<Renderer>()) renderer->SetSharedMaterial(roadMaterais[index]);
}

Transform* TilePrefab::FindTileMesh() {
  Transform* tile = transform().Find("Tile");
  // Refreshed at each lookup, and emptied when the tile has no "Tile" child.
  tileMesh = tile ? &tile->entity() : nullptr;
  return tile;
}

Transform* TilePrefab::SpawnPoint(int side) {
  // The upper bound is excluded: side 0 draws 0 or 1, side 1 draws 3 or 4. An index beyond the
  // list or an empty entry is logged, and the caller then places nothing.
  int k = random.Next(3 * side, 3 * side + 2);
  Entity* point = k >= 0 && k < static_cast<int>(spawnPositions.size()) ? spawnPositions[k].Get() : nullptr;
  if (!point) Log::Error("Road tile \"" + entity().name + "\" has no spawn point " + std::to_string(k));
  return point ? &point->transform() : nullptr;
}

void TilePrefab::SpawnLanguu(int side) {
  Transform* point = SpawnPoint(side);
  if (!point || languus.empty()) return;
  Entity& stall = world().Instantiate(languus[random.Next(static_cast<int>(languus.size()))], point);
  stall.transform().SetLocalPosition({0, 0, 0});
  if (side == 0) {
    // Reverses the child order at every level, so this side gives up its fruit from
    // the other end.
    std::vector<Transform*> subtree;
    // The list is taken in full before anything moves, because reordering children during the walk
    // would disturb it.
    CollectSubtree(stall.transform(), subtree);
    // Moving each one to the end in reverse order flips every group of siblings: A, B, C is
    // handled as C, B, A and ends up as C, B, A.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) (*it)->SetAsLastSibling();
  } else {
    TurnChild(stall, "MeshCont", kHalfTurn);
  }
  // Runs after the reordering, so the fruit is created in the flipped order and is not itself
  // reordered.
  SpawnFruitInLanguu(stall);
}

// One fruit kind and one price are drawn per stall and shared by all its places.
void TilePrefab::SpawnFruitInLanguu(Entity& stall) {
  if (fruits.empty()) return;
  const Template& kind = fruits[random.Next(static_cast<int>(fruits.size()))];
  // The cast drops the fraction: a draw of 12.9 becomes a price of 12.
  int price = static_cast<int>(randomGauss->RandomGaussian(averageSellPrice, 1));
  // Places are gathered before any fruit is made, so new fruit cannot be met by the walk and taken
  // for another place.
  std::vector<Transform*> places;
  if (stall.CompareTag("Spawn")) places.push_back(&stall.transform());
  stall.ForEachDescendant([&](Entity& e) {
    if (e.CompareTag("Spawn")) places.push_back(&e.transform());
  });
  for (Transform* place : places) {
    Entity& fruit = world().Instantiate(kind, place);
    fruit.transform().SetLocalPosition({0, 0, 0});
    if (Fruit* f = fruit.GetComponent<Fruit>()) f->price = price;
  }
}

void TilePrefab::SpawnBuyer(int side) {
  // A buyer is placed only together with a house, so an empty list of either kind leaves the side
  // bare.
  if (buyers.empty() || houses.empty()) return;
  const Template& buyerKind = buyers[random.Next(static_cast<int>(buyers.size()))];
  const Template& houseKind = houses[random.Next(static_cast<int>(houses.size()))];
  Transform* point = SpawnPoint(side);
  if (!point) return;
  Entity& buyer = world().Instantiate(buyerKind);
  Entity& house = world().Instantiate(houseKind);
  // Parented before the local positions are set below, which are therefore measured from the spawn
  // point.
  buyer.transform().SetParent(point);
  house.transform().SetParent(point);
  // On side 1 only the house is turned. On side 0 the buyer is turned instead, and the house is
  // moved to its offset only if both have a "MeshCont" child.
  if (side != 0) {
    TurnChild(house, "MeshCont", kHalfTurn);
    house.transform().SetLocalPosition(kHouseOffsetSide1);
  } else if (TurnChild(buyer, "MeshCont", kHalfTurn) && TurnChild(house, "MeshCont", Quat::Identity())) {
    house.transform().SetLocalPosition(kHouseOffsetSide0);
    for (TextMesh* label : buyer.GetComponentsInChildren<TextMesh>())
      if (Transform* parent = label->transform().parent()) parent->SetLocalEulerAngles({0, 180, 0});
    // PriceTextCont hangs below MeshCont, so its half turn adds to the one MeshCont was given, and
    // two half turns bring the text back round.
    TurnChild(buyer, "MeshCont/SpeechBubbleCont/PriceTextCont", Quat::Euler(0, 180, 0));
  }
  buyer.transform().SetLocalPosition({0, 0, 0});
  buyer.SetActive(true);
  if (Buyer* b = buyer.GetComponent<Buyer>()) {
    b->SetRandomPrice(averageBuyPrice, 1);
    // Truncated like the fruit price, so 3.7 becomes 3.
    b->buyAmount = static_cast<int>(randomGauss->RandomGaussian(averageBuyQuantity, 1));
  }
}

void TilePrefab::SpawnPedestrian() {
  // Removes the former pedestrian first, even when the lists below are empty and no new one can be
  // made.
  DeactivateAllPedestrian();
  if (pedestrianSpawnPos.empty() || pedestrians.empty()) return;
  Entity* point = pedestrianSpawnPos[random.Next(static_cast<int>(pedestrianSpawnPos.size()))].Get();
  const Template& kind = pedestrians[random.Next(static_cast<int>(pedestrians.size()))];
  if (!point) return;
  // Made a child of the spawn point because WalkPedestrian moves the points, and the pedestrian
  // travels with its own.
  world().Instantiate(kind, &point->transform()).transform().SetLocalPosition({0, 2, 0});
}

void TilePrefab::WalkPedestrian() {
  for (const auto& point : pedestrianSpawnPos) {
    // The integer draw gives 1, 2 or 3; at 3 and a frame of 0.02 s the point moves 0.06 units.
    int speed = Random::Range(1, 4);
    if (Entity* p = point.Get()) p->transform().Translate({0, 0, -Time::deltaTime * speed});
  }
}

void TilePrefab::DeactivateAllPedestrian() {
  for (const auto& point : pedestrianSpawnPos)
    if (Entity* p = point.Get())
      for (Transform* child : p->transform().children()) world().Destroy(child->entity());
}

void TilePrefab::ListFields(FieldList& fields) {
  fields.push_back(MakeField("averageBuyPrice", averageBuyPrice));
  fields.push_back(MakeField("averageBuyQuantity", averageBuyQuantity));
  fields.push_back(MakeField("averageSellPrice", averageSellPrice));
}
