// The mesh setters of Msh: replacing a mesh's arrays, split-form conversion and baking a transform.
// Arrays are copied into the mesh's existing vectors so their capacity is reused.
#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/Errors.h"
#include "engine/math/Quat.h"
#include "toolkit/mesh/Msh.h"
#include "toolkit/mesh/MshScratch.h"

using namespace engine;

namespace Msh {
namespace detail {

// Every setter goes through VsTs, which replaces vertices and indices and empties the other
// arrays; texture coordinates and normals are then laid on top, so that order matters. Builders
// fill the buffers returned here and pass them on, while the split setters first expand their
// input into SplitScratch. Both sets are per thread and reused: calling this again on the same
// thread empties the arrays an earlier caller still refers to.
ShapeBuffers& ShapeScratch() {
  thread_local ShapeBuffers buffers;
  buffers.vertices.clear();
  buffers.indices.clear();
  buffers.uv.clear();
  buffers.normals.clear();
  return buffers;
}

SplitBuffers& SplitScratch() {
  thread_local SplitBuffers buffers;
  return buffers;
}

}  // namespace detail

namespace {

// dst := src, also when src is (part of) dst itself.
template <class T>
void Assign(std::vector<T>& dst, std::span<const T> src) {
  const T* begin = dst.data();
  // A setter may be handed the mesh's own array, and vector::assign must not read from the vector
  // it is replacing. A source covering the whole array needs no work; a part of it is copied out
  // first.
  bool overlaps = !dst.empty() && src.data() >= begin && src.data() < begin + dst.size();
  if (!overlaps) {
    dst.assign(src.begin(), src.end());
  } else if (src.data() != begin || src.size() != dst.size()) {
    std::vector<T> copy(src.begin(), src.end());
    dst.swap(copy);
  }
}

void CheckIndex(int index, size_t count) {
  if (index < 0 || size_t(index) >= count)
    throw ProgrammingError("mesh index " + std::to_string(index) + " outside " + std::to_string(count) + " vertices");
}

}  // namespace

namespace detail {

// Indices {0, 1, 3, 3, 1, 2} over four vertices give six, with 1 and 3 repeated. The result views
// this thread's split buffer, so it lasts only until the next split, and `vertices` must not
// itself view that buffer.
std::span<const Vec3> SplitVertices(std::span<const Vec3> vertices, std::span<const int> indices) {
  auto& split = SplitScratch().vertices;
  split.clear();
  for (int i : indices) {
    CheckIndex(i, vertices.size());
    split.push_back(vertices[i]);
  }
  return split;
}

std::span<const int> Sequence(size_t count) {
  auto& seq = SplitScratch().sequence;
  seq.resize(count);
  std::iota(seq.begin(), seq.end(), 0);
  return seq;
}

}  // namespace detail

void VsTs(Mesh& mesh, std::span<const Vec3> vertices, std::span<const int> indices) {
  Assign(mesh.vertices, vertices);
  Assign(mesh.triangles, indices);
  mesh.uv.clear();
  mesh.normals.clear();
  mesh.colors.clear();
  mesh.MarkChanged();
}

void VsTsRn(Mesh& mesh, std::span<const Vec3> vertices, std::span<const int> indices) {
  VsTs(mesh, vertices, indices);
  mesh.RecalculateNormals();
}

void VsTsRn2(Mesh& mesh, std::span<const Vec3> vertices, std::span<const int> indices) {
  // The two helpers fill separate buffers, so the order in which the arguments are evaluated does
  // not matter. A bad index throws before the mesh is touched.
  VsTsRn(mesh, detail::SplitVertices(vertices, indices), detail::Sequence(indices.size()));
}

void VsTsUv(Mesh& mesh, std::span<const Vec3> vertices, std::span<const int> indices, std::span<const Vec2> uv) {
  VsTs(mesh, vertices, indices);
  Assign(mesh.uv, uv);
}

void VsTsUvRn(Mesh& mesh, std::span<const Vec3> vertices, std::span<const int> indices, std::span<const Vec2> uv) {
  VsTsUv(mesh, vertices, indices, uv);
  // Runs last because VsTs has emptied the normals and the new triangles must be in place.
  mesh.RecalculateNormals();
}

void VsTsUvRn2(Mesh& mesh, std::span<const Vec3> vertices, std::span<const int> indices, std::span<const Vec2> uv) {
  auto& split = detail::SplitScratch();
  split.vertices.clear();
  split.uv.clear();
  for (int i : indices) {
    // Both arrays are read at the same index, so the shorter one sets the limit: with 24 vertices
    // and 20 coordinates, index 20 throws.
    CheckIndex(i, std::min(vertices.size(), uv.size()));
    split.vertices.push_back(vertices[i]);
    split.uv.push_back(uv[i]);
  }
  VsTsUvRn(mesh, split.vertices, detail::Sequence(indices.size()), split.uv);
}

void VsTsNs(Mesh& mesh, std::span<const Vec3> vertices, std::span<const int> indices, std::span<const Vec3> normals) {
  VsTs(mesh, vertices, indices);
  Assign(mesh.normals, normals);
}

void VsTsNsUv(Mesh& mesh, std::span<const Vec3> vertices, std::span<const int> indices, std::span<const Vec3> normals,
              std::span<const Vec2> uv) {
  VsTsUv(mesh, vertices, indices, uv);
  Assign(mesh.normals, normals);
}

// Works on the mesh's current contents, so repeated calls accumulate.
void UpdTf(Mesh& mesh, const Tf& tf) {
  // The rotation as the images of the three axes, so each vertex costs one small matrix product.
  const Quat q = tf.q();
  const Vec3 ex = Tf::Rot(q, {1, 0, 0}), ey = Tf::Rot(q, {0, 1, 0}), ez = Tf::Rot(q, {0, 0, 1});
  auto turn = [&](Vec3 p) { return ex * p.x + ey * p.y + ez * p.z; };
  // Scaling comes first, along the mesh's unrotated axes, and the move last, so the offset is
  // neither scaled nor turned. Without rotation, (1, 0, 0) with scale (2, 1, 1) and offset (0, 0,
  // 5) becomes (2, 0, 5).
  for (auto& v : mesh.vertices) v = turn(Scale(v, tf.s)) + tf.t;
  for (auto& n : mesh.normals) n = turn(n).Normalized();
  mesh.MarkChanged();
}

}  // namespace Msh
