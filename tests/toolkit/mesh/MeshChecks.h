// Shared checks of the mesh tests: distinct positions, triangle facing, approximate vectors.
// Facing follows the platform's rule: (b - a) x (c - a) is the front side of triangle (a, b, c).
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Mesh.h"

namespace meshtest {

// Measures meshes by geometry instead of by array layout, so tests can check a shape however its
// vertices are split. Positions within 1e-5 of one already kept count as the same, which folds
// seam copies and split corners together; a split box has 24 vertices but 8 positions. The search
// is quadratic, which suits small test meshes.
inline int CountDistinctPositions(const engine::Mesh& mesh) {
  std::vector<engine::Vec3> seen;
  for (auto& v : mesh.vertices) {
    bool known = false;
    for (auto& s : seen) known = known || engine::Distance(s, v) < 1e-5f;
    if (!known) seen.push_back(v);
  }
  return int(seen.size());
}

// firstIndex is a position in the index array, so triangle k starts at 3 * k. The result is not
// normalised: its length is twice the triangle's area, and a collapsed triangle gives zero.
inline engine::Vec3 FaceNormal(const engine::Mesh& mesh, size_t firstIndex) {
  auto& v = mesh.vertices;
  auto& t = mesh.triangles;
  engine::Vec3 a = v[t[firstIndex]], b = v[t[firstIndex + 1]], c = v[t[firstIndex + 2]];
  return engine::Cross(b - a, c - a);
}

// Takes the same kind of index as FaceNormal, so the two can be used together on one triangle.
inline engine::Vec3 Centroid(const engine::Mesh& mesh, size_t firstIndex) {
  auto& v = mesh.vertices;
  auto& t = mesh.triangles;
  return (v[t[firstIndex]] + v[t[firstIndex + 1]] + v[t[firstIndex + 2]]) / 3.0f;
}

// The tolerance is a distance, not a limit per component, and the bound itself passes. A NaN fails
// because the comparison is then false.
inline ::testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-5f) {
  if (engine::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 1e-6f) {
  if (engine::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") != (" << expected.x << ", "
                                       << expected.y << ")";
}

}  // namespace meshtest
