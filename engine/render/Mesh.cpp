// Mesh data helpers: clearing, normal recalculation, bounds.
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  uv.clear();
  normals.clear();
  colors.clear();
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3{});
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    if (a < 0 || b < 0 || c < 0 || size_t(a) >= vertices.size() || size_t(b) >= vertices.size() ||
        size_t(c) >= vertices.size())
      continue;
    // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points outward.
    Vec3 n = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) n = n.Normalized();
  MarkChanged();
}

void Mesh::Bounds(Vec3& mn, Vec3& mx) const {
  if (vertices.empty()) {
    mn = mx = Vec3{};
    return;
  }
  mn = mx = vertices[0];
  for (auto& v : vertices) {
    mn = Min(mn, v);
    mx = Max(mx, v);
  }
}

}  // namespace engine
