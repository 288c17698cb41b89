// The fruit stalls: a wooden counter under a striped awning with the seller behind it
// ("MeshCont/girlstand Variant"), six "Spawn" places on the counter and a price board
// above. The model faces -x (the road when the stall stands on the right); the trigger
// volume tagged "Languu" is symmetric, so it reaches the road from either side.
#include <string>

#include "content/Tuning.h"
#include "content/run/GroundShadow.h"
#include "content/run/road/MeshKit.h"
#include "content/run/road/RoadTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Registry.h"
#include "game/run/Languu.h"
#include "toolkit/vector_color_quaternion/Col.h"

using namespace engine;

namespace road {
namespace {

// Builds fruit stalls in several colour schemes from a shared recipe. RegisterStall gives each
// look its own mesh cache and a factory that calls BuildStall, which fills the cache on first use
// and then assembles the entity: trigger volume and Languu on the root, the model with seller and
// spawn places below it, and the price board beside the model. The looks differ only in name and
// colours.
struct StallLook {
  const char* name;
  Color stripeA, stripeB, counter, dress;
};

std::shared_ptr<Mesh> StallMesh(const StallLook& look) {
  MeshKit kit;
  kit.Box({1.0f, 1.0f, 3.0f}, Tf({0, 0.5f, 0}), look.counter);
  kit.Box({1.2f, 0.1f, 3.2f}, Tf({0, 1.05f, 0}), Col::burlyWood);
  kit.Box({0.04f, 0.3f, 3.02f}, Tf({-0.51f, 0.6f, 0}), look.stripeA);
  for (float x : {-0.55f, 0.55f})
    for (float z : {-1.5f, 1.5f}) kit.Cone(6, 0.06f, 0.06f, 2.7f, Tf({x, 1.35f, z}), Col::sienna);
  constexpr int kStripes = 7;
  for (int i = 0; i < kStripes; ++i) {
    // Centres step through the 3.3 depth from about -1.41 to 1.41. With seven stripes, the even
    // ones at both ends take stripeA.
    float z = -1.65f + (i + 0.5f) * 3.3f / kStripes;
    Color c = i % 2 ? look.stripeB : look.stripeA;
    kit.Box({1.9f, 0.06f, 3.3f / kStripes}, Tf({-0.15f, 2.8f, z}, Vec3{0, 0, -14}), c);
    kit.Box({0.04f, 0.28f, 3.3f / kStripes}, Tf({-1.08f, 2.45f, z}), c);
  }
  kit.Box({0.6f, 0.45f, 0.6f}, Tf({0.75f, 0.22f, 1.05f}, Vec3{0, 12, 0}), Col::peru);
  kit.Box({0.5f, 0.35f, 0.5f}, Tf({0.8f, 0.62f, 1.0f}, Vec3{0, -8, 0}), Col::burlyWood);
  return kit.Build(std::string(look.name) + "Stall");
}

std::shared_ptr<Mesh> SellerMesh(Color dress) {
  MeshKit kit;
  kit.Cone(8, 0.36f, 0.16f, 1.15f, Tf({0, 0.58f, 0}), dress);
  kit.Cone(6, 0.1f, 0.1f, 0.2f, Tf({0, 1.22f, 0}), Col::peachPuff);
  kit.Ball(1, 0.23f, Tf({0, 1.48f, 0}), Col::peachPuff);
  kit.Ball(1, 0.25f, Tf({0.06f, 1.56f, 0}, Vec3{}, {1, 0.9f, 1.05f}), Col::saddleBrown);
  for (float z : {-0.2f, 0.2f}) kit.Cone(5, 0.06f, 0.05f, 0.6f, Tf({-0.15f, 0.95f, z}, Vec3{0, 0, -35}), dress);
  return kit.Build("Seller");
}

std::shared_ptr<Mesh> PriceBoardMesh() {
  MeshKit kit;
  kit.Box({1.7f, 0.8f, 0.08f}, Tf({0, 0, 0}), Col::darkGreen);
  // The frame is larger but set back: its front is at z -0.01 and the green panel's at -0.04, so
  // it shows only as a border.
  kit.Box({1.8f, 0.9f, 0.06f}, Tf({0, 0, 0.02f}), Col::burlyWood);
  kit.Cone(4, 0.04f, 0.04f, 0.5f, Tf({0, -0.6f, 0}), Col::sienna);
  return kit.Build("PriceBoard");
}

// The meshes shared by stalls of one look. They are filled together, so a set stall pointer means
// the other two are set as well.
struct StallMeshes {
  std::shared_ptr<Mesh> stall, seller, board;
};

Entity& BuildStall(World& world, const StallLook& look, StallMeshes& meshes) {
  // The seller's dress and the stall's stripes come from the look, so this cache must not be
  // shared between looks.
  if (!meshes.stall) meshes = {StallMesh(look), SellerMesh(look.dress), PriceBoardMesh()};
  Entity& stall = world.CreateEntity(std::string(look.name) + "Stall");
  stall.tag = "Languu";
  auto& volume = stall.AddComponent<BoxCollider>();
  volume.isTrigger = true;
  volume.center = {0, 1, 0};
  // The box is centred on the stall, so it extends kTraderReach to each side and from the ground
  // up to 2.
  volume.size = {2 * tuning::kTraderReach, 2, tuning::kStallVolumeDepth};
  stall.AddComponent<Languu>();

  Entity& meshCont = AddModel(world, "MeshCont", &stall.transform(), meshes.stall);
  AddModel(world, "girlstand Variant", &meshCont.transform(), meshes.seller)
      .transform()
      .SetLocalPosition({0.85f, 0, 0});
  int n = 0;
  for (float z : {-1.0f, 0.0f, 1.0f})
    for (float x : {-0.28f, 0.2f}) {
      // Numbering goes through x first, then z: Spawn0 is at (-0.28, -1), Spawn1 at (0.2, -1) and
      // Spawn5 at (0.2, 1).
      Entity& spawn = world.CreateEntity("Spawn" + std::to_string(n++), &meshCont.transform());
      spawn.tag = "Spawn";
      // The counter's top board is centred at 1.05 and 0.1 thick, so 1.1 is its upper face.
      spawn.transform().SetLocalPosition({x, 1.1f, z});
    }

  // Under the model, after its fruit places: the stall's own children stay the model and
  // its price board.
  AddGroundShadow(world, meshCont.transform(), tuning::kStallShadowWidth, tuning::kStallShadowDepth,
                  tuning::kTraderShadowLift);

  Entity& board = AddModel(world, "PriceBoard", &stall.transform(), meshes.board);
  board.transform().SetLocalPosition({0, 3.45f, 0});
  Entity& label = world.CreateEntity("PriceText", &board.transform());
  // Just in front of the green panel's face at -0.04, so the board does not cover the digits.
  label.transform().SetLocalPosition({0, 0, -0.07f});
  auto& text = label.AddComponent<TextMesh>();
  text.text = "$0";
  text.fontSize = 10;
  text.characterSize = 0.6f;
  text.color = Col::lightGreen;
  return stall;
}

void RegisterStall(const StallLook& look) {
  auto meshes = std::make_shared<StallMeshes>();
  // The factory keeps its own copy of the look, but name is a bare pointer, so it must point to
  // text that outlives the registration, as the literals below do.
  Templates::Register(std::string(kStallFolder) + "/" + look.name,
                      [look, meshes](World& world) -> Entity& { return BuildStall(world, look, *meshes); });
}

}  // namespace

void RegisterStallTemplates() {
  RegisterStall({"Red", Col::crimson, Col::snow, Col::chocolate, Col::mediumOrchid});
  RegisterStall({"Blue", Col::royalBlue, Col::snow, Col::peru, Col::tomato});
  RegisterStall({"Green", Col::seaGreen, Col::paleGoldenRod, Col::sienna, Col::skyBlue});
}

}  // namespace road
