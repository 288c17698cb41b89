// The finish line: a chequered strip across the road under a banner on two posts,
// with a trigger volume tagged "Finish" the full width of the road.
#include "content/Tuning.h"
#include "content/run/road/MeshKit.h"
#include "content/run/road/RoadTemplates.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Registry.h"
#include "toolkit/vector_color_quaternion/Col.h"

using namespace engine;

namespace road {
namespace {

// Registers a template that builds the finish line on request: a tagged trigger volume with one
// painted model and a title as children. FinishMesh merges floor squares, posts and banner into a
// single mesh, which the first entity built creates and later ones share.
std::shared_ptr<Mesh> FinishMesh() {
  MeshKit kit;
  const float half = tuning::kRoadHalfWidth + tuning::kPavementWidth;
  constexpr int kSquares = 16;
  // Sixteen squares span the road exactly, and centres at (i + 0.5) * size keep the first and last
  // inside its edges.
  const float size = 2 * tuning::kRoadHalfWidth / kSquares;
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < kSquares; ++i)
      kit.Box({size, 0.02f, size}, Tf({-tuning::kRoadHalfWidth + (i + 0.5f) * size, 0.01f, (row - 0.5f) * size}),
              (i + row) % 2 ? Col::black : Col::white);
  for (float x : {-half, half}) kit.Cone(8, 0.12f, 0.12f, 4.6f, Tf({x, 2.3f, 0}), Col::slateGray);
  kit.Box({2 * half, 0.9f, 0.1f}, Tf({0, 4.1f, 0}), Col::crimson);
  // Thirty-two checks run post to post, each half / 16 wide, so this row also covers the
  // pavements.
  for (int i = 0; i < 2 * kSquares; ++i)
    kit.Box({2 * half / (2 * kSquares), 0.15f, 0.12f}, Tf({-half + (i + 0.5f) * half / kSquares, 3.6f, 0}),
            i % 2 ? Col::black : Col::white);
  return kit.Build("FinishLine");
}

}  // namespace

void RegisterFinishLineTemplate() {
  // The captured outer pointer is the cache: copies of the factory share it, so the mesh is built
  // once.
  auto mesh = std::make_shared<std::shared_ptr<Mesh>>();
  Templates::Register(kFinishLinePath, [mesh](World& world) -> Entity& {
    if (!*mesh) *mesh = FinishMesh();
    Entity& line = world.CreateEntity("FinishLine");
    line.tag = "Finish";
    line.transform().SetLocalPosition({0, 0, 0.6f});
    auto& volume = line.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.center = {0, 1.5f, 0};
    volume.size = {2 * tuning::kRoadHalfWidth, 3, 1};
    AddModel(world, "Model", &line.transform(), *mesh);
    Entity& title = world.CreateEntity("Title", &line.transform());
    // The banner's front face is at z -0.05, so -0.08 keeps the letters just ahead of it.
    title.transform().SetLocalPosition({0, 4.1f, -0.08f});
    auto& text = title.AddComponent<TextMesh>();
    text.text = "<b>FINISH</b>";
    text.fontSize = 8;
    text.color = Col::white;
    return line;
  });
}

}  // namespace road
