// Builders of the primitive shapes. Curved shapes are grids over (u, v); each quad's
// winding is chosen so the triangle faces along its vertex normals.
#include "engine/render/PrimitiveMeshes.h"

#include <array>
#include <cmath>
#include <functional>

namespace engine {

namespace {

struct Surface {
  Vec3 position, normal;
};

// Needs the positions and normals of all three corners already in the mesh. The cross product
// gives the side the triangle faces, and its dot product with the summed vertex normals tells
// whether that is the wanted side.
void AddTriangle(Mesh& m, int a, int b, int c) {
  Vec3 n = Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
  Vec3 want = m.normals[a] + m.normals[b] + m.normals[c];
  // Swapping two corners reverses the facing, so callers need not work out a winding. A triangle
  // with no area, as at a sphere's pole, gives 0 and keeps its order.
  if (Dot(n, want) < 0) std::swap(b, c);
  m.triangles.insert(m.triangles.end(), {a, b, c});
}

// A (cols+1) × (rows+1) vertex grid over u, v in [0, 1].
void AddGrid(Mesh& m, int cols, int rows, const std::function<Surface(float, float)>& at) {
  // Indices start after the vertices already present, so several grids and discs can be appended
  // to one mesh.
  int base = int(m.vertices.size());
  // Both loops include the end value. On a closed shape the last column repeats the positions of
  // the first, but with u = 1, so the texture does not run backwards across the seam.
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= cols; ++i) {
      float u = float(i) / cols, v = float(j) / rows;
      Surface s = at(u, v);
      m.vertices.push_back(s.position);
      m.normals.push_back(s.normal);
      m.uv.push_back({u, v});
    }
  // Vertices lie row by row: with 24 columns, (1, 2) is base + 2 * 25 + 1 = base + 51.
  auto idx = [&](int i, int j) { return base + j * (cols + 1) + i; };
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      AddTriangle(m, idx(i, j), idx(i, j + 1), idx(i + 1, j));
      AddTriangle(m, idx(i + 1, j), idx(i, j + 1), idx(i + 1, j + 1));
    }
}

// A flat disc of radius r at height y facing up (+1) or down (-1).
void AddDisc(Mesh& m, float r, float y, float facing, int segments) {
  int centre = int(m.vertices.size());
  m.vertices.push_back({0, y, 0});
  m.normals.push_back({0, facing, 0});
  m.uv.push_back({0.5f, 0.5f});
  // The rim's first point is repeated at the end, so the last triangle can use centre + 2 + i
  // without wrapping. 24 segments give 26 vertices with the centre.
  for (int i = 0; i <= segments; ++i) {
    float a = 2 * kPi * i / segments;
    m.vertices.push_back({r * std::cos(a), y, r * std::sin(a)});
    m.normals.push_back({0, facing, 0});
    m.uv.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int i = 0; i < segments; ++i) AddTriangle(m, centre, centre + 1 + i, centre + 2 + i);
}

// Each face is a grid of its own with four vertices, because corners shared between faces could
// hold only one normal and the edges would shade as if rounded.
void BuildCube(Mesh& m) {
  const std::array<Vec3, 6> normals = {Vec3{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (Vec3 n : normals) {
    // Two axes spanning the face.
    Vec3 a = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    // n and a are perpendicular unit vectors, so b has unit length too. For n = +x, a is y and b
    // is z.
    Vec3 b = Cross(n, a);
    AddGrid(m, 1, 1, [&](float u, float v) { return Surface{n * 0.5f + b * (u - 0.5f) + a * (v - 0.5f), n}; });
  }
}

// v runs from the bottom pole (0) through the equator (0.5) to the top pole (1). n already has
// unit length, so it serves as the normal and, scaled by r, as the position.
Surface SpherePoint(float u, float v, float r) {
  float lon = 2 * kPi * u, lat = kPi * (v - 0.5f);
  Vec3 n{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
  return {n * r, n};
}

void BuildCapsule(Mesh& m) {
  // Two hemispheres of radius 0.5 pulled 0.5 apart; the equator row is doubled.
  const int rings = 8;
  // Halving v keeps to the lower hemisphere, here y from -1 to -0.5; the side then spans -0.5 to
  // 0.5 and the upper hemisphere 0.5 to 1.
  AddGrid(m, 24, rings, [](float u, float v) {
    Surface s = SpherePoint(u, v * 0.5f, 0.5f);
    s.position.y -= 0.5f;
    return s;
  });
  AddGrid(m, 24, 1, [](float u, float v) {
    Surface s = SpherePoint(u, 0.5f, 0.5f);
    s.position.y += v - 0.5f;
    return s;
  });
  AddGrid(m, 24, rings, [](float u, float v) {
    Surface s = SpherePoint(u, 0.5f + v * 0.5f, 0.5f);
    s.position.y += 0.5f;
    return s;
  });
}

void Build(Mesh& m, PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube:
      BuildCube(m);
      break;
    case PrimitiveType::Sphere:
      AddGrid(m, 24, 16, [](float u, float v) { return SpherePoint(u, v, 0.5f); });
      break;
    case PrimitiveType::Capsule:
      BuildCapsule(m);
      break;
    case PrimitiveType::Cylinder:
      AddGrid(m, 24, 1, [](float u, float v) {
        Vec3 n{std::cos(2 * kPi * u), 0, std::sin(2 * kPi * u)};
        return Surface{n * 0.5f + Vec3{0, 2 * v - 1, 0}, n};
      });
      // The caps have their own rim vertices, since the side's normals point outward and not along
      // y.
      AddDisc(m, 0.5f, 1, 1, 24);
      AddDisc(m, 0.5f, -1, -1, 24);
      break;
    case PrimitiveType::Plane:
      AddGrid(m, 10, 10, [](float u, float v) { return Surface{{10 * u - 5, 0, 10 * v - 5}, {0, 1, 0}}; });
      break;
    case PrimitiveType::Quad:
      AddGrid(m, 1, 1, [](float u, float v) { return Surface{{u - 0.5f, v - 0.5f, 0}, {0, 0, -1}}; });
      break;
  }
}

// Indexed by the enum's value, so the order must stay that of PrimitiveType.
constexpr const char* kNames[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};

}  // namespace

std::shared_ptr<Mesh> CreatePrimitiveMesh(PrimitiveType type) {
  auto m = std::make_shared<Mesh>();
  m->name = kNames[int(type)];
  Build(*m, type);
  m->MarkChanged();
  return m;
}

const std::shared_ptr<Mesh>& SharedPrimitiveMesh(PrimitiveType type) {
  // One slot for each PrimitiveType value; a new shape needs a larger array. A slot is filled on
  // first request and keeps its mesh until the program ends.
  static std::array<std::shared_ptr<Mesh>, 6> shared;
  auto& slot = shared[size_t(type)];
  if (!slot) slot = CreatePrimitiveMesh(type);
  return slot;
}

}  // namespace engine
