// Mesh holders, renderer registry and per-renderer material copies.
#include "engine/render/Renderers.h"

#include <algorithm>

#include "engine/scene/Entity.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// A static inside a function is built on first use, so it exists even for a renderer constructed
// during program start-up.
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> renderers;
  return renderers;
}
}  // namespace

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
  if (!sharedMesh) sharedMesh = std::make_shared<Mesh>();
  return sharedMesh;
}

Renderer::Renderer() { Registry().push_back(this); }
// The registry holds plain pointers, so a renderer must leave it before its memory goes.
Renderer::~Renderer() { std::erase(Registry(), this); }

// Returns a new list in order of construction. With no current world it is empty.
std::vector<Renderer*> Renderer::Active() {
  std::vector<Renderer*> out;
  World* w = World::CurrentOrNull();
  for (Renderer* r : Registry())
    if (&r->world() == w && r->isActiveAndEnabled()) out.push_back(r);
  return out;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  if (sharedMaterials.empty())
    sharedMaterials.push_back(std::move(m));
  else
    sharedMaterials[0] = std::move(m);
}

// An expired entry locks to null and would match a null m, so callers fill empty slots before
// asking.
bool Renderer::Owns(const std::shared_ptr<Material>& m) const {
  for (const auto& w : owned_)
    if (w.lock() == m) return true;
  return false;
}

// Copies are remembered weakly, so one that is replaced can be freed; expired entries are dropped
// here to keep the list short.
std::shared_ptr<Material> Renderer::MakeOwnCopy(const Material& m) {
  auto copy = std::make_shared<Material>(m);
  copy->name += " (Instance)";
  std::erase_if(owned_, [](const std::weak_ptr<Material>& w) { return w.expired(); });
  owned_.push_back(copy);
  return copy;
}

std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  if (sharedMaterials.empty()) sharedMaterials.push_back(std::make_shared<Material>("Standard"));
  for (auto& m : sharedMaterials) {
    if (!m) m = std::make_shared<Material>("Standard");
    if (!Owns(m)) m = MakeOwnCopy(*m);
  }
  return sharedMaterials;
}

// A later call finds its own copy in the slot and returns it again, until another material is put
// there.
Material& Renderer::material() {
  if (sharedMaterials.empty() || !sharedMaterials[0]) SetSharedMaterial(std::make_shared<Material>("Standard"));
  auto& m = sharedMaterials[0];
  if (!Owns(m)) m = MakeOwnCopy(*m);
  return *m;
}

}  // namespace engine
