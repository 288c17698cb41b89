// The shared shadow disc and the entity that carries it.
#include "content/run/GroundShadow.h"

#include <cmath>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderers.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr int kSegments = 24;
constexpr float kCoreRadius = 0.65f, kCoreAlpha = 0.85f;  // the rim fades from here to 0
constexpr float kDarkness = 0.45f;                        // alpha at the centre
// After every opaque object and before other blended ones, so the discs sit together
// in the sorted list and merge into one draw.
constexpr int kShadowQueue = 2600;

// A unit disc in the xz plane, facing up: a centre, a core ring and a clear rim,
// with the fade in the vertex colours' alpha.
std::shared_ptr<Mesh> DiscMesh() {
  static std::shared_ptr<Mesh> mesh = [] {
    auto m = std::make_shared<Mesh>();
    m->vertices.push_back({0, 0, 0});
    m->colors.push_back({1, 1, 1, 1});
    for (int i = 0; i < kSegments; ++i) {
      const float a = 2 * 3.14159265f * i / kSegments;
      const float x = std::cos(a), z = std::sin(a);
      m->vertices.push_back({x * kCoreRadius, 0, z * kCoreRadius});
      m->colors.push_back({1, 1, 1, kCoreAlpha});
      m->vertices.push_back({x, 0, z});
      m->colors.push_back({1, 1, 1, 0});
    }
    for (int i = 0; i < kSegments; ++i) {
      const int core = 1 + 2 * i, rim = core + 1;
      const int nextCore = 1 + 2 * ((i + 1) % kSegments), nextRim = nextCore + 1;
      m->triangles.insert(m->triangles.end(), {0, nextCore, core, core, nextCore, nextRim, core, nextRim, rim});
    }
    m->normals.assign(m->vertices.size(), {0, 1, 0});
    return m;
  }();
  return mesh;
}

std::shared_ptr<Material> ShadowMaterial() {
  static std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("Unlit/Transparent");
    m->SetColor({0, 0, 0, kDarkness});
    m->SetRenderQueue(kShadowQueue);
    return m;
  }();
  return material;
}

}  // namespace

void AddGroundShadow(World& world, Transform& parent, float width, float depth, float lift) {
  Entity& e = world.CreateEntity("GroundShadow", &parent);
  e.transform().SetLocalPosition({0, lift, 0});
  e.transform().SetLocalScale({width / 2, 1, depth / 2});
  e.AddComponent<MeshFilter>().sharedMesh = DiscMesh();
  e.AddComponent<MeshRenderer>().sharedMaterials = {ShadowMaterial()};
}
