// Msh: the toolkit's procedural mesh builders and the setters they fill meshes with.
// Vertex, index and texture-coordinate orders are fixed (content addresses them); front faces are clockwise.
#pragma once
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "toolkit/vector_color_quaternion/Tf.h"

namespace engine {
class Entity;
}

namespace Msh {

// The quad pattern: quad (u, v) of a grid is idx(u + UvUArr[k], v + UvVArr[k]) for k = 0..5,
// two triangles sharing the diagonal from (u, v+1) to (u+1, v).
inline constexpr std::array<int, 6> UvUArr{0, 0, 1, 1, 0, 1};
inline constexpr std::array<int, 6> UvVArr{0, 1, 0, 0, 1, 1};

// Gives a behaviour its mesh on its first build: when `mesh` is empty, makes a new one, shares it with
// the entity's MeshFilter and gives the entity's renderer a "Standard" material if it has none. Both
// components are looked up, never added; a missing one is logged and the mesh is still made.
void Init(std::shared_ptr<engine::Mesh>& mesh, engine::Entity& entity);

// Setters. Each replaces the mesh's whole contents and marks it changed. A name ending in 2 converts
// to split form first (one vertex per index, indices 0, 1, 2, ...), so recalculated normals are flat.
// An index outside the vertex list in a split conversion is a programming error (thrown).
void VsTs(engine::Mesh& mesh, std::span<const engine::Vec3> vertices, std::span<const int> indices);
void VsTsRn(engine::Mesh& mesh, std::span<const engine::Vec3> vertices, std::span<const int> indices);
void VsTsRn2(engine::Mesh& mesh, std::span<const engine::Vec3> vertices, std::span<const int> indices);
void VsTsUv(engine::Mesh& mesh, std::span<const engine::Vec3> vertices, std::span<const int> indices,
            std::span<const engine::Vec2> uv);
void VsTsUvRn(engine::Mesh& mesh, std::span<const engine::Vec3> vertices, std::span<const int> indices,
              std::span<const engine::Vec2> uv);
void VsTsUvRn2(engine::Mesh& mesh, std::span<const engine::Vec3> vertices, std::span<const int> indices,
               std::span<const engine::Vec2> uv);
void VsTsNs(engine::Mesh& mesh, std::span<const engine::Vec3> vertices, std::span<const int> indices,
            std::span<const engine::Vec3> normals);
void VsTsNsUv(engine::Mesh& mesh, std::span<const engine::Vec3> vertices, std::span<const int> indices,
              std::span<const engine::Vec3> normals, std::span<const engine::Vec2> uv);

// Bakes the placement into the vertices (scaled by tf.s, turned by tf.r, moved by tf.t); normals are
// only turned and renormalised. Texture coordinates and indices are kept.
void UpdTf(engine::Mesh& mesh, const Tf& tf);

// Builders. Counts too small to form the shape (fewer than 1 side, segment or step; fewer than 2 rings)
// give an empty mesh.
void Box(engine::Mesh& mesh, engine::Vec3 size);
void Cone(engine::Mesh& mesh, int vertices, float radius1, float radius2, float depth, bool isVertexNormal);
void UvSphere(engine::Mesh& mesh, int segments, int rings, float radius, bool isVertexNormal);
// Subdivision levels above kMaxIcoSubdivisions are built at that level (about 655,000 vertices).
inline constexpr int kMaxIcoSubdivisions = 8;
void IcoSphere(engine::Mesh& mesh, int subdivisions, float radius);
void Torus(engine::Mesh& mesh, int majorSegments, int minorSegments, float majorRadius, float minorRadius,
           bool isVertexNormal);
// Lathe of (radius, height) profile points about the y axis, each vertex then placed by tf.
void RotModel(engine::Mesh& mesh, bool isFill, bool isDisUv, int n, std::span<const engine::Vec2> points, const Tf& tf);
// Box-section ribbon along a path; fewer than two points leave the mesh alone. dPos has no effect.
void Road(engine::Mesh& mesh, bool isLoop, std::span<const engine::Vec3> points, engine::Vec3 dPos, engine::Vec2 size);
void SectorSegment(engine::Mesh& mesh, float r, float h, float dy, float staAng, float ang, int n, bool isSegment);

}  // namespace Msh
