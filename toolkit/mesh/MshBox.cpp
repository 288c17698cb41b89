// Msh::Box: a box centred on the origin, four vertices per face with the face's own normal and
// texture coordinates laid out as a cross on a 4 x 3 grid (middle row: left, back, right, forward).
#include "toolkit/mesh/Msh.h"
#include "toolkit/mesh/MshScratch.h"

using namespace engine;

namespace Msh {
namespace {

struct Face {
  Vec3 normal;
  Vec3 corners[4];  // signs of (hx, hy, hz)
  Vec2 uv[4];
};

constexpr float kThird = 1.0f / 3.0f;
constexpr float kTwoThirds = 2.0f / 3.0f;

constexpr Face kFaces[6] = {
    {{-1, 0, 0},
     {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}},
     {{0, kThird}, {0, kTwoThirds}, {0.25f, kTwoThirds}, {0.25f, kThird}}},  // left
    {{1, 0, 0},
     {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},
     {{0.5f, kThird}, {0.5f, kTwoThirds}, {0.75f, kTwoThirds}, {0.75f, kThird}}},  // right
    {{0, -1, 0},
     {{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}},
     {{0.25f, 0}, {0.25f, kThird}, {0.5f, kThird}, {0.5f, 0}}},  // down
    {{0, 1, 0},
     {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},
     {{0.25f, kTwoThirds}, {0.25f, 1}, {0.5f, 1}, {0.5f, kTwoThirds}}},  // up
    {{0, 0, -1},
     {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}},
     {{0.25f, kThird}, {0.25f, kTwoThirds}, {0.5f, kTwoThirds}, {0.5f, kThird}}},  // back
    {{0, 0, 1},
     {{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}},
     {{0.75f, kThird}, {0.75f, kTwoThirds}, {1, kTwoThirds}, {1, kThird}}},  // forward
};

}  // namespace

void Box(Mesh& mesh, Vec3 size) {
  Vec3 half = size * 0.5f;
  auto& b = detail::ShapeScratch();
  for (int f = 0; f < 6; ++f) {
    const Face& face = kFaces[f];
    for (int k = 0; k < 4; ++k) {
      b.vertices.push_back(Scale(face.corners[k], half));
      b.normals.push_back(face.normal);
      b.uv.push_back(face.uv[k]);
    }
    int base = 4 * f;
    for (int offset : {0, 1, 3, 3, 1, 2}) b.indices.push_back(base + offset);
  }
  VsTsNsUv(mesh, b.vertices, b.indices, b.normals, b.uv);
}

}  // namespace Msh
