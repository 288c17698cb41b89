// The pedestrians who cross the road: a simple walker whose origin is 2 above its feet
// (it is placed 2 above its spawn point), facing -z, the way its spawn point walks.
// Its trigger volume, tagged "Pedestrian", rides on a rigid body without gravity, so a
// knock sends it drifting off.
#include <string>

#include "content/Tuning.h"
#include "content/run/GroundShadow.h"
#include "content/run/road/MeshKit.h"
#include "content/run/road/RoadTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"
#include "toolkit/vector_color_quaternion/Col.h"

using namespace engine;

namespace road {
namespace {

struct WalkerLook {
  const char* name;
  Color shirt, trousers, hair;
};

std::shared_ptr<Mesh> WalkerMesh(const WalkerLook& look) {
  MeshKit kit;
  for (float x : {-0.13f, 0.13f}) kit.Cone(6, 0.1f, 0.12f, 0.8f, Tf({x, -1.6f, 0}), look.trousers);
  kit.Cone(8, 0.3f, 0.24f, 0.75f, Tf({0, -0.85f, 0}), look.shirt);
  for (float x : {-0.33f, 0.33f})
    kit.Cone(5, 0.07f, 0.08f, 0.62f, Tf({x, -0.9f, 0}, Vec3{0, 0, x > 0 ? 8.0f : -8.0f}), look.shirt);
  kit.Ball(1, 0.22f, Tf({0, -0.25f, 0}), Col::peachPuff);
  kit.Ball(1, 0.23f, Tf({0, -0.17f, 0.05f}, Vec3{}, {1, 0.8f, 1}), look.hair);
  for (float x : {-0.08f, 0.08f}) kit.Box({0.05f, 0.05f, 0.03f}, Tf({x, -0.25f, -0.21f}), Col::black);
  kit.Box({0.3f, 0.35f, 0.15f}, Tf({0, -0.85f, 0.28f}), Col::darkSlateBlue);
  return kit.Build(std::string("Walker") + look.name);
}

void RegisterWalker(const WalkerLook& look) {
  auto mesh = std::make_shared<std::shared_ptr<Mesh>>();
  Templates::Register(std::string(kPedestrianFolder) + "/" + look.name, [look, mesh](World& world) -> Entity& {
    if (!*mesh) *mesh = WalkerMesh(look);
    Entity& walker = world.CreateEntity(std::string("Pedestrian") + look.name);
    walker.tag = "Pedestrian";
    auto& volume = walker.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.center = {0, -1.1f, 0};
    volume.size = {0.8f, 1.8f, 0.8f};
    auto& body = walker.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.drag = 1;
    body.angularDrag = 1;
    AddModel(world, "MeshCont", &walker.transform(), *mesh);
    // The walker's origin is 2 units above its feet (its model hangs below it).
    AddGroundShadow(world, walker.transform(), tuning::kFigureShadowSize, tuning::kFigureShadowSize,
                    tuning::kTraderShadowLift - 2);
    return walker;
  });
}

}  // namespace

void RegisterPedestrianTemplates() {
  RegisterWalker({"Tourist", Col::hotPink, Col::steelBlue, Col::saddleBrown});
  RegisterWalker({"Jogger", Col::limeGreen, Col::dimGray, Col::black});
}

}  // namespace road
