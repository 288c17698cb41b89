// What draws an entity: MeshFilter holds its mesh; MeshRenderer draws it with one or
// more materials (material i draws the whole mesh, as one pass each); SpriteRenderer
// draws a sprite in the entity's xy plane. Renderers register themselves so the render
// system finds them without walking the scene.
#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  // The mesh, made on first use when there is none.
  const std::shared_ptr<Mesh>& mesh();
};

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  std::vector<std::shared_ptr<Material>> sharedMaterials;
  // The first shared material (null when none); setting it replaces the first entry.
  std::shared_ptr<Material> sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0]; }
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own copy of its first material, made on first use (a new "Standard"
  // material when it has none), so other renderers sharing it are not affected.
  Material& material();
  // Own copies of all materials.
  std::vector<std::shared_ptr<Material>>& materials();
  bool isVisible = true;  // drawn at all (independent of enabled)
  int sortingOrder = 0;   // among blended objects at the same distance, higher draws later

  // Every enabled renderer on an active entity of the current world.
  static std::vector<Renderer*> Active();

 private:
  bool Owns(const std::shared_ptr<Material>& m) const;
  std::shared_ptr<Material> MakeOwnCopy(const Material& m);
  std::vector<std::weak_ptr<Material>> owned_;  // the copies this renderer made
};

class MeshRenderer : public Renderer {};

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false, flipY = false;
};

}  // namespace engine
