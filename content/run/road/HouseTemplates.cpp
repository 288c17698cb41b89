// The houses behind the buyers: pastel walls, a gabled roof, a door and windows on the
// -x face (toward the road when the house stands on the right). The visible parts are
// under "MeshCont", raised so the house stands on the ground where it is placed
// (0.7 below its spawn point).
#include <string>

#include "content/run/road/MeshKit.h"
#include "content/run/road/RoadTemplates.h"
#include "engine/scene/Registry.h"
#include "toolkit/vector_color_quaternion/Col.h"

using namespace engine;

namespace road {
namespace {

struct HouseLook {
  const char* name;
  Color wall, roof, door;
  float height;
};

std::shared_ptr<Mesh> HouseMesh(const HouseLook& look) {
  MeshKit kit;
  const float w = 4.0f, d = 5.0f, h = look.height;
  kit.Box({w, h, d}, Tf({0, h / 2, 0}), look.wall);
  // Gable roof: a three-sided prism along z.
  // Its first corner points up (squashed to a gentle pitch), the other two overhang the walls.
  const float r = (w / 2 + 0.3f) / 0.866f;
  kit.Cone(3, r, r, d + 0.5f, Tf({0, h + 0.25f * r, 0}, Vec3{0, 90, 90}, {0.5f, 1, 1}), look.roof);
  kit.Box({w + 0.2f, 0.2f, d + 0.2f}, Tf({0, 0.1f, 0}), Col::lightGray);
  kit.Box({0.1f, 1.6f, 0.9f}, Tf({-w / 2 - 0.02f, 0.8f, 0}), look.door);
  for (float z : {-1.6f, 1.6f}) {
    kit.Box({0.08f, 0.9f, 0.9f}, Tf({-w / 2 - 0.03f, h * 0.55f + 0.2f, z}), Col::white);
    kit.Box({0.1f, 0.7f, 0.7f}, Tf({-w / 2 - 0.05f, h * 0.55f + 0.2f, z}), Col::lightSkyBlue);
  }
  kit.Box({0.6f, 1.2f, 0.6f}, Tf({0.8f, h + 1.2f, 1.4f}), Col::fireBrick);
  return kit.Build(std::string("House") + look.name);
}

void RegisterHouse(const HouseLook& look) {
  auto mesh = std::make_shared<std::shared_ptr<Mesh>>();
  Templates::Register(std::string(kHouseFolder) + "/" + look.name, [look, mesh](World& world) -> Entity& {
    if (!*mesh) *mesh = HouseMesh(look);
    Entity& house = world.CreateEntity(std::string("House") + look.name);
    AddModel(world, "MeshCont", &house.transform(), *mesh).transform().SetLocalPosition({0, 0.7f, 0});
    return house;
  });
}

}  // namespace

void RegisterHouseTemplates() {
  RegisterHouse({"Peach", Col::peachPuff, Col::indianRed, Col::sienna, 3.2f});
  RegisterHouse({"Mint", Col::honeyDew, Col::teal, Col::royalBlue, 3.6f});
  RegisterHouse({"Lemon", Col::lemonChiffon, Col::darkOrange, Col::seaGreen, 3.0f});
}

}  // namespace road
