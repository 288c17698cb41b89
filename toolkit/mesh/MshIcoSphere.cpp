// Msh::IcoSphere: an icosahedron refined by splitting every face into four; new vertices are
// numbered in the order their edges are first met, through one midpoint cache per build.
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "toolkit/mesh/Msh.h"
#include "toolkit/mesh/MshScratch.h"

using namespace engine;

namespace Msh {
namespace {

// Starts from an icosahedron pushed out to the radius, then lets each pass replace every face with
// four while appending the new midpoints to the same vertex array. Midpoints are projected onto
// the sphere as they are made, so later passes split edges whose ends already lie on it. Faces
// share their vertices, and each normal is the vertex's direction from the centre.
constexpr float kGolden = 1.618034f;

constexpr Vec3 kBaseVertices[12] = {{-1, kGolden, 0}, {1, kGolden, 0}, {-1, -kGolden, 0}, {1, -kGolden, 0},
                                    {0, -1, kGolden}, {0, 1, kGolden}, {0, -1, -kGolden}, {0, 1, -kGolden},
                                    {kGolden, 0, -1}, {kGolden, 0, 1}, {-kGolden, 0, -1}, {-kGolden, 0, 1}};

constexpr int kBaseFaces[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                                   {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                                   {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};

// Works directly on the builder's vertex array. Vertices are only appended, so cached indices stay
// valid from one pass to the next.
struct Refiner {
  std::vector<Vec3>& vertices;
  float radius;
  std::unordered_map<uint64_t, int> cache;

  // GetMidPntIdx: the index of the point on the sphere halfway between p1 and p2.
  int GetMidPntIdx(int p1, int p2) {
    // Neighbouring faces run along a shared edge in opposite directions; ordering the ends gives
    // both one key. Edge 11-5 of face (0, 11, 5) and 5-11 of (5, 11, 4) thus get the same
    // midpoint, leaving no duplicate vertex.
    uint64_t key = (uint64_t(std::min(p1, p2)) << 32) + uint64_t(std::max(p1, p2));
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    vertices.push_back(((vertices[p1] + vertices[p2]) / 2).Normalized() * radius);
    int index = int(vertices.size()) - 1;
    cache.emplace(key, index);
    return index;
  }

  // `out` is cleared before `faces` is read, so the two must be different vectors.
  void Refine(const std::vector<int>& faces, std::vector<int>& out) {
    out.clear();
    for (size_t f = 0; f + 2 < faces.size(); f += 3) {
      int a = faces[f], b = faces[f + 1], c = faces[f + 2];
      int ab = GetMidPntIdx(a, b);
      int bc = GetMidPntIdx(b, c);
      int ca = GetMidPntIdx(c, a);
      // Three corner triangles, then the middle one, each wound like its parent.
      out.insert(out.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
  }
};

}  // namespace

void IcoSphere(Mesh& mesh, int subdivisions, float radius) {
  if (subdivisions > kMaxIcoSubdivisions) {
    Log::Warning("IcoSphere: " + std::to_string(subdivisions) + " subdivisions built as " +
                 std::to_string(kMaxIcoSubdivisions));
    subdivisions = kMaxIcoSubdivisions;
  }
  auto& b = detail::ShapeScratch();
  for (Vec3 v : kBaseVertices) b.vertices.push_back(v.Normalized() * radius);
  for (auto& face : kBaseFaces) b.indices.insert(b.indices.end(), face, face + 3);
  Refiner refiner{b.vertices, radius, {}};
  std::vector<int> next;
  // Counting starts at 1, so a level of 1 or less leaves the 20 base faces; level 3 runs two
  // passes: 20, 80, 320.
  for (int pass = 1; pass < subdivisions; ++pass) {
    refiner.Refine(b.indices, next);
    b.indices.swap(next);
  }
  for (auto& v : b.vertices) b.normals.push_back(v.Normalized());
  VsTsNs(mesh, b.vertices, b.indices, b.normals);
}

}  // namespace Msh
