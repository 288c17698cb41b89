// MeshKit: builds one low-poly mesh out of the toolkit's shapes, each part placed by a
// Tf and painted with a vertex colour, so a whole model draws as one mesh with a white
// material. Also the shared materials of the road's art.
#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/World.h"
#include "toolkit/vector_color_quaternion/Tf.h"

namespace road {

class MeshKit {
 public:
  void Box(engine::Vec3 size, const Tf& at, engine::Color color);
  // A cone or cylinder along y; flat shaded.
  void Cone(int sides, float bottomRadius, float topRadius, float height, const Tf& at, engine::Color color);
  void Ball(int subdivisions, float radius, const Tf& at, engine::Color color);
  // A lathe of (radius, height) points about y.
  void Lathe(int sides, std::initializer_list<engine::Vec2> profile, const Tf& at, engine::Color color);
  // Any mesh, placed and painted.
  void Add(const engine::Mesh& part, const Tf& at, engine::Color color);
  // The finished mesh, named; the kit is left empty.
  std::shared_ptr<engine::Mesh> Build(const std::string& name);

 private:
  engine::Mesh mesh_;
};

// The lit white material that shows vertex colours as they are.
const std::shared_ptr<engine::Material>& PaintMaterial();
// A new entity drawing `mesh` with `material` (PaintMaterial when null).
engine::Entity& AddModel(engine::World& world, const std::string& name, engine::Transform* parent,
                         std::shared_ptr<engine::Mesh> mesh,
                         const std::shared_ptr<engine::Material>& material = nullptr);

}  // namespace road
