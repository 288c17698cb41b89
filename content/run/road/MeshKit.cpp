// Combining placed and painted shapes into one mesh.
#include "content/run/road/MeshKit.h"

#include "engine/render/Renderers.h"
#include "toolkit/mesh/Msh.h"

using namespace engine;

namespace road {

// Collects simple shapes into one mesh and turns it into drawable entities. Each shape method
// makes a temporary part and passes it to Add, which appends it, moved and coloured, to the kit's
// mesh; Build then hands that mesh out. AddModel puts a finished mesh on a new entity.
void MeshKit::Box(Vec3 size, const Tf& at, Color color) {
  Mesh part;
  Msh::Box(part, size);
  Add(part, at, color);
}

void MeshKit::Cone(int sides, float bottomRadius, float topRadius, float height, const Tf& at, Color color) {
  Mesh part;
  Msh::Cone(part, sides, bottomRadius, topRadius, height, false);
  Add(part, at, color);
}

void MeshKit::Ball(int subdivisions, float radius, const Tf& at, Color color) {
  Mesh part;
  Msh::IcoSphere(part, subdivisions, radius);
  Add(part, at, color);
}

void MeshKit::Lathe(int sides, std::initializer_list<Vec2> profile, const Tf& at, Color color) {
  Mesh part;
  Msh::RotModel(part, true, false, sides, std::span<const Vec2>(profile.begin(), profile.size()), Tf());
  Add(part, at, color);
}

void MeshKit::Add(const Mesh& part, const Tf& at, Color color) {
  Mesh shape = part;
  // The loop below reads one normal per vertex, so a part whose counts differ gets fresh normals
  // first.
  if (shape.normals.size() != shape.vertices.size()) shape.RecalculateNormals();
  Quat turn = at.q();
  // Taken before anything is appended: with 24 vertices already stored, the part's index 3 becomes
  // 27.
  int base = static_cast<int>(mesh_.vertices.size());
  for (size_t i = 0; i < shape.vertices.size(); ++i) {
    mesh_.vertices.push_back(Tf::Pnt(at, shape.vertices[i]));
    mesh_.normals.push_back((turn * shape.normals[i]).Normalized());
    // Missing texture coordinates become zero, which keeps the arrays the same length.
    mesh_.uv.push_back(i < shape.uv.size() ? shape.uv[i] : Vec2{});
    mesh_.colors.push_back(color);
  }
  for (int index : shape.triangles) mesh_.triangles.push_back(base + index);
}

std::shared_ptr<Mesh> MeshKit::Build(const std::string& name) {
  auto out = std::make_shared<Mesh>(std::move(mesh_));
  out->name = name;
  out->MarkChanged();
  // A moved-from mesh has no promised contents, so a fresh one is assigned before the kit is used
  // again.
  mesh_ = Mesh();
  return out;
}

const std::shared_ptr<Material>& PaintMaterial() {
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("Standard");
    m->name = "Paint";
    return m;
  }();
  return material;
}

Entity& AddModel(World& world, const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                 const std::shared_ptr<Material>& material) {
  Entity& e = world.CreateEntity(name, parent);
  e.AddComponent<MeshFilter>().sharedMesh = std::move(mesh);
  e.AddComponent<MeshRenderer>().SetSharedMaterial(material ? material : PaintMaterial());
  return e;
}

}  // namespace road
