// Building primitive-shape entities.
#include "engine/render/CreatePrimitive.h"

#include "engine/render/Renderers.h"

namespace engine {

// Names the new entity after its shape's mesh, which primitives share, while each gets its own
// material, so recolouring one leaves the others alone.
Entity& CreatePrimitive(World& world, PrimitiveType type, Transform* parent) {
  const auto& mesh = SharedPrimitiveMesh(type);
  Entity& e = world.CreateEntity(mesh->name, parent);
  e.AddComponent<MeshFilter>().sharedMesh = mesh;
  e.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>("Standard"));
  return e;
}

}  // namespace engine
