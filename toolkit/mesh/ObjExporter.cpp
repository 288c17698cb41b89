// Writing meshes as OBJ text: vertex, normal and texture-coordinate lines, then the faces of each
// sub-mesh under its material. Indices in the text count from 1.
#include "toolkit/mesh/ObjExporter.h"

#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Renderers.h"
#include "engine/scene/Entity.h"
#include "toolkit/text/NumberText.h"

using namespace engine;

namespace ObjExporter {
namespace {

void AppendNumbers(std::string& out, std::string_view tag, std::initializer_list<float> values) {
  out += tag;
  for (float v : values) {
    out += ' ';
    out += NumberText::Write(v).view();
  }
  out += '\n';
}

// One face corner: the same 1-based number for vertex, texture coordinate and normal.
void AppendCorner(std::string& out, int index, bool hasUv, bool hasNormals) {
  // The text is made once and used up to three times, so the numbers of a corner cannot differ.
  // Index 0 with everything present gives "1/1/1", and without texture coordinates "1//1".
  auto number = NumberText::Write(index + 1);
  out += number.view();
  if (!hasUv && !hasNormals) return;
  out += '/';
  if (hasUv) out += number.view();
  if (!hasNormals) return;
  out += '/';
  out += number.view();
}

}  // namespace

std::string MeshToString(const Mesh& mesh, std::string_view name, std::span<const std::string> materials) {
  // A shorter list counts as absent: with 4 vertices and 3 texture coordinates the three vt lines
  // are still written, but no corner refers to them, since vertex 4 would have no partner.
  const bool hasUv = !mesh.vertices.empty() && mesh.uv.size() >= mesh.vertices.size();
  const bool hasNormals = !mesh.vertices.empty() && mesh.normals.size() >= mesh.vertices.size();
  std::string out;
  out.reserve(64 + 40 * (mesh.vertices.size() + mesh.normals.size() + mesh.uv.size()) + 30 * mesh.triangles.size());
  out += "g ";
  out += name;
  out += '\n';
  for (Vec3 v : mesh.vertices) AppendNumbers(out, "v", {v.x, v.y, v.z});
  out += '\n';
  for (Vec3 n : mesh.normals) AppendNumbers(out, "vn", {n.x, n.y, n.z});
  out += '\n';
  for (Vec2 t : mesh.uv) AppendNumbers(out, "vt", {t.x, t.y});

  // Only the first name is used, because all triangles go into one group; further names are
  // ignored.
  std::string_view material = materials.empty() ? kNoMaterialName : std::string_view(materials[0]);
  out += "\nusemtl ";
  out += material;
  out += "\nusemap ";
  out += material;
  out += '\n';
  // Comparing i + 2 drops an incomplete last triangle: of 7 indices, the last is ignored.
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    out += 'f';
    for (size_t k = 0; k < 3; ++k) {
      out += ' ';
      AppendCorner(out, mesh.triangles[i + k], hasUv, hasNormals);
    }
    out += '\n';
  }
  return out;
}

std::string MeshToString(const MeshFilter& holder) {
  std::vector<std::string> materials;
  // Without a renderer the list stays empty, and the other overload then falls back to
  // kNoMaterialName.
  if (auto* renderer = holder.entity().GetComponent<Renderer>())
    for (const auto& material : renderer->sharedMaterials)
      materials.push_back(material && !material->name.empty() ? material->name : std::string(kNoMaterialName));
  static const Mesh kEmpty;
  return MeshToString(holder.sharedMesh ? *holder.sharedMesh : kEmpty, holder.entity().name, materials);
}

bool MeshToFile(const MeshFilter& holder, const std::string& fileName) {
  const std::string text = MeshToString(holder);
  // Binary mode keeps each '\n' as one byte on every platform.
  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  file.write(text.data(), std::streamsize(text.size()));
  // Closing flushes buffered text, so it must come before the test. A failed open, write or flush
  // all leave the stream in a failed state, so one check covers them.
  file.close();
  if (!file) {
    Log::Error("ObjExporter: could not write \"" + fileName + "\"");
    return false;
  }
  return true;
}

}  // namespace ObjExporter
