// The road tile: its surface "Tile" (one of the three road materials), kerbs,
// pavements and verges with trees and lamps, the landmark arch (hidden until a
// landmark call shows it), six trader spawn points and two pedestrian spawn points.
// The tile runs from StartPoint (z 0) to EndPoint (z = tile length).
#include <string>

#include "content/Tuning.h"
#include "content/camera/CameraContent.h"
#include "content/run/road/MeshKit.h"
#include "content/run/road/RoadMaterials.h"
#include "content/run/road/RoadTemplates.h"
#include "content/run/road/SignFade.h"
#include "content/run/trade/TradeTemplates.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Registry.h"
#include "game/run/TilePrefab.h"
#include "game/run/TransparentObject.h"
#include "toolkit/vector_color_quaternion/Col.h"

using namespace engine;

namespace road {
namespace {

// Builds one road tile, ready to be placed end to end with others. BuildTile makes the three
// meshes on first use and shares them between tiles, then creates the root with its TilePrefab and
// passes that component to AddLandmark, AddSpawnPoints and FillContentLists, which store in it the
// child entities and templates the tile works with. Scenery that does not change is merged into
// one verge mesh, while the surface and the arch stay separate entities.
constexpr float kLength = tuning::kTileLength;
constexpr float kHalf = tuning::kRoadHalfWidth;
constexpr float kPavementOuter = tuning::kRoadHalfWidth + tuning::kPavementWidth;
constexpr float kVergeOuter = 40.0f;

// The surface: one quad with u across and v along the road, centred on its entity.
std::shared_ptr<Mesh> SurfaceMesh() {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "RoadSurface";
  mesh->vertices = {
      {-kHalf, 0, -kLength / 2}, {-kHalf, 0, kLength / 2}, {kHalf, 0, kLength / 2}, {kHalf, 0, -kLength / 2}};
  mesh->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->normals = {Vec3::Up(), Vec3::Up(), Vec3::Up(), Vec3::Up()};
  // Both triangles are wound so that the cross product of their edges points up, in agreement with
  // the normals.
  mesh->triangles = {0, 1, 3, 3, 1, 2};
  mesh->MarkChanged();
  return mesh;
}

// The point given is the foot of the trunk. At size 1 the trunk reaches 1.2, the lower cone spans
// 0.9 to 2.7 and the upper 1.9 to 3.3, so the parts overlap without gaps.
void AddTree(MeshKit& kit, Vec3 at, float size) {
  kit.Cone(6, 0.18f * size, 0.14f * size, 1.2f * size, Tf(at + Vec3{0, 0.6f * size, 0}), Col::sienna);
  kit.Cone(7, 1.1f * size, 0.0f, 1.8f * size, Tf(at + Vec3{0, 1.8f * size, 0}), Col::forestGreen);
  kit.Cone(7, 0.8f * size, 0.0f, 1.4f * size, Tf(at + Vec3{0, 2.6f * size, 0}), Col::seaGreen);
}

void AddLamp(MeshKit& kit, float x) {
  // Points from the lamp toward the road's centre, so one routine serves both sides.
  float inward = x > 0 ? -1.0f : 1.0f;
  // The post is 3.6 tall and centred at 1.95, so its foot is at 0.15, the top of the pavement.
  kit.Cone(6, 0.08f, 0.06f, 3.6f, Tf({x, 1.95f, 0.2f}), Col::dimGray);
  kit.Box({0.7f, 0.08f, 0.08f}, Tf({x + inward * 0.3f, 3.75f, 0.2f}), Col::dimGray);
  kit.Box({0.3f, 0.14f, 0.22f}, Tf({x + inward * 0.62f, 3.68f, 0.2f}), Col::lightYellow);
}

std::shared_ptr<Mesh> VergeMesh() {
  MeshKit kit;
  for (float side : {-1.0f, 1.0f}) {
    float pavementMid = side * (kHalf + kPavementOuter) / 2;
    kit.Box({tuning::kPavementWidth, 0.15f, kLength}, Tf({pavementMid, 0.075f, kLength / 2}), Col::wheat);
    // The kerb's inner face lies on the road edge, and its top at 0.17 stands 0.02 above the
    // pavement, so the two faces do not coincide where they overlap.
    kit.Box({0.14f, 0.17f, kLength}, Tf({side * (kHalf + 0.07f), 0.085f, kLength / 2}), Col::gainsboro);
    float grassMid = side * (kPavementOuter + kVergeOuter) / 2;
    // Centred at -0.05 with a thickness of 0.1, the grass has its top at y 0, level with the road
    // surface.
    kit.Box({kVergeOuter - kPavementOuter, 0.1f, kLength}, Tf({grassMid, -0.05f, kLength / 2}), Col::yellowGreen);
    AddLamp(kit, side * (kPavementOuter - 0.25f));
    AddTree(kit, {side * 15.5f, 0, 2.5f}, 1.1f);
    AddTree(kit, {side * 19.0f, 0, 7.5f}, 1.4f);
    kit.Ball(1, 0.6f, Tf({side * 6.2f, 0.3f, 8.8f}, Vec3{}, {1, 0.7f, 1}), Col::mediumSeaGreen);
  }
  return kit.Build("Verge");
}

// Low enough to pass under the camera; the board's text centre is at kSignHeight.
constexpr float kSignHeight = 4.0f;

std::shared_ptr<Mesh> ArchMesh() {
  MeshKit kit;
  const float x = kPavementOuter - 0.4f;
  for (float side : {-1.0f, 1.0f}) {
    kit.Box({0.45f, kSignHeight + 0.8f, 0.45f}, Tf({side * x, (kSignHeight + 0.8f) / 2, 0}), Col::white);
    for (float y : {0.8f, 2.0f, 3.2f}) kit.Box({0.49f, 0.3f, 0.49f}, Tf({side * x, y, 0}), Col::crimson);
  }
  kit.Box({2 * x + 0.45f, 0.3f, 0.45f}, Tf({0, kSignHeight + 0.8f, 0}), Col::crimson);
  kit.Box({6.4f, 1.45f, 0.2f}, Tf({0, kSignHeight, 0}), Col::darkOrange);
  // Slightly smaller but 0.02 thicker than the orange board, so the gold stands 0.01 proud on both
  // faces and leaves an orange rim.
  kit.Box({6.1f, 1.2f, 0.22f}, Tf({0, kSignHeight, 0}), Col::gold);
  return kit.Build("LandmarkArch");
}

// One set serves all tiles from the registered factory; the three are assigned together, so
// surface alone tells whether they exist.
struct TileMeshes {
  std::shared_ptr<Mesh> surface, verge, arch;
};

Entity& Point(World& world, const std::string& name, Transform& parent, Vec3 at, Vec3 euler = {}) {
  Entity& point = world.CreateEntity(name, &parent);
  point.transform().SetLocalPosition(at);
  point.transform().SetLocalEulerAngles(euler);
  return point;
}

void AddLandmark(World& world, TilePrefab& tile, const TileMeshes& meshes) {
  Entity& landmark = Point(world, "LandMark", tile.transform(), {0, 0, kLength / 2});
  // The arch fades while it stands between the camera and the character.
  Entity& arch = AddModel(world, "Arch", &landmark.transform(), meshes.arch);
  // AddModel adds only a mesh filter and a renderer, so the TransparentObject looked up for
  // SignFade below has to come from this call.
  MakeSeeThrough(arch);
  // The gold board's face is at z -0.11, so -0.14 keeps the words in front of it.
  Entity& sign = Point(world, "Sign", landmark.transform(), {0, kSignHeight, -0.14f});
  auto& text = sign.AddComponent<TextMesh>();
  text.fontSize = 10;
  text.text = "Buy LOW";
  text.color = Col::black;
  sign.AddComponent<SignFade>().arch = arch.GetComponent<TransparentObject>();
  // Arch and sign are both children of this entity, so one switch hides or shows them together.
  landmark.SetActive(false);
  tile.landMark = &landmark;
}

void AddSpawnPoints(World& world, TilePrefab& tile) {
  const float x = tuning::kTraderSideX;
  // Side 0 on the right (+x), side 1 on the left; entries 2 and 5 are never filled.
  const Vec3 places[6] = {{x, 0, 2.6f}, {x, 0, 7.2f}, {x, 0, 4.9f}, {-x, 0, 2.6f}, {-x, 0, 7.2f}, {-x, 0, 4.9f}};
  for (int i = 0; i < 6; ++i)
    tile.spawnPositions.push_back(&Point(world, "SpawnPos" + std::to_string(i), tile.transform(), places[i]));
  // Each walks toward the road's centre along its own backward axis.
  const float walkX = tuning::kPedestrianStartX;
  // A yaw of 90 turns local +z to +x, so backward is -x, which leads from +walkX to the centre;
  // the other point mirrors this.
  tile.pedestrianSpawnPos.push_back(&Point(world, "PedestrianPos0", tile.transform(), {walkX, 0, 3.8f}, {0, 90, 0}));
  tile.pedestrianSpawnPos.push_back(&Point(world, "PedestrianPos1", tile.transform(), {-walkX, 0, 6.2f}, {0, -90, 0}));
}

// Copies each template found under the folder, in the order the registry lists the paths. A folder
// without templates gives an empty list.
std::vector<Template> TemplatesIn(const char* folder) {
  std::vector<Template> found;
  for (const std::string& path : Templates::InFolder(folder))
    if (const Template* t = Templates::Find(path)) found.push_back(*t);
  return found;
}

// Runs for each tile built and reads the registry at that moment, so a template registered after a
// tile was built is not in that tile's lists.
void FillContentLists(TilePrefab& tile) {
  tile.fruits = TemplatesIn(kFruitFolder);
  tile.languus = TemplatesIn(kStallFolder);
  tile.buyers = TemplatesIn(trade::kBuyerFolder);
  tile.houses = TemplatesIn(kHouseFolder);
  tile.pedestrians = TemplatesIn(kPedestrianFolder);
  if (const Template* finish = Templates::Find(kFinishLinePath)) tile.finishLine = *finish;
  tile.roadMaterais = RoadMaterials();
  tile.averageSellPrice = tuning::kAverageSellPrice;
  tile.averageBuyPrice = tuning::kAverageBuyPrice;
  tile.averageBuyQuantity = tuning::kAverageBuyQuantity;
}

Entity& BuildTile(World& world, TileMeshes& meshes) {
  if (!meshes.surface) meshes = {SurfaceMesh(), VergeMesh(), ArchMesh()};
  Entity& root = world.CreateEntity("RoadTile");
  TilePrefab& tile = root.AddComponent<TilePrefab>();
  tile.startPoint = &Point(world, "StartPoint", root.transform(), {0, 0, 0});
  tile.endPoint = &Point(world, "EndPoint", root.transform(), {0, 0, kLength});
  Entity& surface = AddModel(world, "Tile", &root.transform(), meshes.surface, RoadMaterials()[0]);
  // The quad is centred on its own origin, so half a length forward makes it run from StartPoint
  // to EndPoint.
  surface.transform().SetLocalPosition({0, 0, kLength / 2});
  tile.tileMesh = &surface;
  AddModel(world, "Verge", &root.transform(), meshes.verge);
  AddLandmark(world, tile, meshes);
  AddSpawnPoints(world, tile);
  FillContentLists(tile);
  return root;
}

}  // namespace

void RegisterTileTemplate() {
  auto meshes = std::make_shared<TileMeshes>();
  Templates::Register(kTilePath, [meshes](World& world) -> Entity& { return BuildTile(world, *meshes); });
}

}  // namespace road
