// The fruit kinds: apple, orange, banana and pear, each one entity (no children) with
// its own shape and colours, a small trigger volume and a Fruit. Base at y = 0, about
// 0.45 across, so they sit on a stall's spawn points and stack in the character's arms.
#include <functional>
#include <string>

#include "content/run/road/MeshKit.h"
#include "content/run/road/RoadTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Registry.h"
#include "game/run/Fruit.h"
#include "toolkit/vector_color_quaternion/Col.h"

using namespace engine;

namespace road {
namespace {

const Color kLeaf = Col::forestGreen;
const Color kStem = Col::saddleBrown;

std::shared_ptr<Mesh> AppleMesh() {
  MeshKit kit;
  kit.Lathe(9, {{0.08f, 0}, {0.2f, 0.05f}, {0.23f, 0.18f}, {0.2f, 0.33f}, {0.1f, 0.4f}, {0.04f, 0.37f}}, Tf(),
            Col::crimson);
  kit.Cone(4, 0.02f, 0.015f, 0.14f, Tf({0, 0.44f, 0}, Vec3{0, 0, 10}), kStem);
  kit.Box({0.12f, 0.02f, 0.06f}, Tf({0.07f, 0.46f, 0}, Vec3{0, 0, 25}), kLeaf);
  return kit.Build("Apple");
}

std::shared_ptr<Mesh> OrangeMesh() {
  MeshKit kit;
  kit.Ball(1, 0.22f, Tf({0, 0.2f, 0}, Vec3{}, {1, 0.92f, 1}), Col::darkOrange);
  kit.Box({0.07f, 0.03f, 0.07f}, Tf({0, 0.41f, 0}), kLeaf);
  return kit.Build("Orange");
}

// A bunch's single banana lying across (along x), curving up at both ends.
std::shared_ptr<Mesh> BananaMesh() {
  MeshKit kit;
  const Color yellow = Col::gold;
  constexpr int kPieces = 5;
  for (int i = 0; i < kPieces; ++i) {
    float t = (i + 0.5f) / kPieces - 0.5f;  // -0.4 ... 0.4
    float angle = t * 110;                  // degrees of curve
    float radius = 0.085f * (1 - 0.9f * t * t * 4 * 0.5f);
    kit.Cone(6, radius, radius, 0.13f, Tf({t * 0.5f, 0.1f + 0.35f * t * t, 0}, Vec3{0, 0, 90 - angle}), yellow);
  }
  kit.Cone(4, 0.025f, 0.02f, 0.07f, Tf({0.29f, 0.18f, 0}, Vec3{0, 0, 30}), kStem);
  return kit.Build("Banana");
}

std::shared_ptr<Mesh> PearMesh() {
  MeshKit kit;
  kit.Lathe(8, {{0.06f, 0}, {0.2f, 0.06f}, {0.21f, 0.16f}, {0.13f, 0.27f}, {0.1f, 0.37f}, {0.04f, 0.43f}}, Tf(),
            Col::yellowGreen);
  kit.Cone(4, 0.02f, 0.015f, 0.1f, Tf({0, 0.47f, 0}, Vec3{0, 0, -12}), kStem);
  return kit.Build("Pear");
}

const std::shared_ptr<Material>& SeeThroughFruitMaterial() {
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("Standard");
    m->name = "FruitSeeThrough";
    m->SetRenderMode(RenderMode::Fade);
    m->SetColor(Color(1, 1, 1, 0.35f));
    return m;
  }();
  return material;
}

void RegisterFruit(const std::string& name, const std::function<std::shared_ptr<Mesh>()>& makeMesh) {
  auto mesh = std::make_shared<std::shared_ptr<Mesh>>();
  Templates::Register(std::string(kFruitFolder) + "/" + name, [name, makeMesh, mesh](World& world) -> Entity& {
    if (!*mesh) *mesh = makeMesh();
    Entity& fruit = AddModel(world, name, nullptr, *mesh);
    fruit.tag = "Fruit";
    auto& volume = fruit.AddComponent<SphereCollider>();
    volume.isTrigger = true;
    volume.center = {0, 0.2f, 0};
    volume.radius = 0.22f;
    Fruit& f = fruit.AddComponent<Fruit>();
    f.opaqueMat = PaintMaterial();
    f.transparentMat = SeeThroughFruitMaterial();
    return fruit;
  });
}

}  // namespace

void RegisterFruitTemplates() {
  RegisterFruit("Apple", AppleMesh);
  RegisterFruit("Orange", OrangeMesh);
  RegisterFruit("Banana", BananaMesh);
  RegisterFruit("Pear", PearMesh);
}

}  // namespace road
