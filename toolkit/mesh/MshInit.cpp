// Msh::Init: the first build of a mesh-making behaviour creates its mesh and hooks it to the
// entity's mesh holder and renderer.
#include "engine/core/Log.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Entity.h"
#include "toolkit/mesh/Msh.h"

using namespace engine;

namespace Msh {

void Init(std::shared_ptr<Mesh>& mesh, Entity& entity) {
  if (mesh) return;
  mesh = std::make_shared<Mesh>();
  mesh->name = entity.name;
  if (auto* holder = entity.GetComponent<MeshFilter>())
    holder->sharedMesh = mesh;
  else
    Log::Error("Msh::Init: entity \"" + entity.name + "\" has no MeshFilter; its mesh is built but not drawn");
  if (auto* renderer = entity.GetComponent<MeshRenderer>()) {
    if (renderer->sharedMaterials.empty()) renderer->sharedMaterials.push_back(std::make_shared<Material>("Standard"));
  } else {
    Log::Error("Msh::Init: entity \"" + entity.name + "\" has no MeshRenderer; its mesh is built but not drawn");
  }
}

}  // namespace Msh
