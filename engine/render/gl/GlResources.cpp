// Uploading meshes (interleaved position, normal, uv, colour) and textures.
#include "engine/render/gl/GlResources.h"

#include <cstddef>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/gl/GL.h"

namespace engine::gl {

namespace {

// Turns CPU meshes and textures into GL objects and caches them by the source object's address.
// Each Get finds or makes the entry, uploads again when the stored version differs from the
// source's, and uses the entry's weak pointer to tell its source from another object at the same
// address. Sweep deletes entries whose source has expired, the destructors delete whatever is
// left, and Forget empties a map with no GL calls, so it has to run before either of those once
// the context is lost.
struct MeshVertex {
  Vec3 position, normal;
  Vec2 uv;
  Color32 color;
};

// Indices that point past the vertices are dropped, with their whole triangle.
std::vector<uint32_t> ValidIndices(const Mesh& m) {
  std::vector<uint32_t> out;
  out.reserve(m.triangles.size());
  bool bad = false;
  // The i + 2 bound leaves out an incomplete last triangle: with 7 indices the loop runs at 0 and
  // 3, and index 6 is ignored.
  for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
    int a = m.triangles[i], b = m.triangles[i + 1], c = m.triangles[i + 2];
    int n = int(m.vertices.size());
    // Tested while still signed, because a negative index cast to uint32_t would become a huge
    // vertex number.
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
      bad = true;
      continue;
    }
    out.insert(out.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
  }
  if (bad) Log::Warning("mesh \"" + m.name + "\" has triangle indices past its vertices; those triangles are skipped");
  return out;
}

void Upload(GpuMesh& g, const Mesh& source) {
  // Normals may have to be computed, and the source is const, so the work is done on a copy.
  Mesh m = source;
  if (m.normals.size() != m.vertices.size()) m.RecalculateNormals();
  std::vector<MeshVertex> verts(m.vertices.size());
  for (size_t i = 0; i < verts.size(); ++i) {
    verts[i].position = m.vertices[i];
    verts[i].normal = m.normals[i];
    // A uv or colour array shorter than the vertices is filled out with zero uv and opaque white;
    // white leaves the instance colour unchanged when the scene shader multiplies the two.
    verts[i].uv = i < m.uv.size() ? m.uv[i] : Vec2{};
    verts[i].color = i < m.colors.size() ? ToColor32(m.colors[i]) : Color32{255, 255, 255, 255};
  }
  std::vector<uint32_t> idx = ValidIndices(m);
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
  }
  // The VAO is bound first because it records the element buffer binding and the attribute
  // pointers set below; it is unbound at the end so that later buffer binds cannot alter it.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(MeshVertex)), verts.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, normal));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, uv));
  glEnableVertexAttribArray(3);
  // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(MeshVertex, color));
  glBindVertexArray(0);
  g.indexCount = int(idx.size());
  // Taken from the source, not the copy, since this is the number Get compares next time.
  g.version = source.version;
}

}  // namespace

MeshCache::~MeshCache() {
  for (auto& [key, g] : meshes_) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
  }
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
  if (!mesh || mesh->vertices.empty() || mesh->triangles.empty()) return nullptr;
  GpuMesh& g = meshes_[mesh.get()];
  if (g.source.lock() != mesh) g.version = ~0ull;  // a new mesh at a reused address
  if (!g.vao || g.version != mesh->version) {
    g.source = mesh;
    Upload(g, *mesh);
  }
  // A mesh whose triangles were all dropped keeps its entry and version, so later calls return
  // null without uploading or warning again.
  return g.indexCount > 0 ? &g : nullptr;
}

void MeshCache::Sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ebo);
      // erase returns the next iterator, so only the other branch advances.
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

void MeshCache::Forget() { meshes_.clear(); }

TextureCache::~TextureCache() {
  for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
}

// Leaves the texture bound to the active unit, even when nothing had to be uploaded.
unsigned TextureCache::Get(const std::shared_ptr<Texture2D>& texture) {
  if (!texture) return 0;
  GpuTexture& g = textures_[texture.get()];
  if (g.source.lock() != texture) g.version = ~0ull;
  bool fresh = !g.id;
  if (fresh) glGenTextures(1, &g.id);
  glBindTexture(GL_TEXTURE_2D, g.id);
  if (fresh || g.version != texture->version()) {
    g.source = texture;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width(), texture->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->GetPixels32().data());
    // Only the Trilinear minifying filter reads mipmaps, so the other modes skip building them.
    if (texture->filterMode == FilterMode::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
    g.version = texture->version();
    // Sends new pixels through the parameter block too, and keeps it from building the mipmaps a
    // second time.
    fresh = true;
  }
  if (fresh || g.filter != texture->filterMode || g.wrap != texture->wrapMode) {
    GLint mag = texture->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint min = texture->filterMode == FilterMode::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : mag;
    GLint wrap = texture->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Covers a switch to Trilinear without new pixels: the earlier upload built no mipmaps, and
    // this filter needs a full chain.
    if (!fresh && texture->filterMode == FilterMode::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
    g.filter = texture->filterMode;
    g.wrap = texture->wrapMode;
  }
  return g.id;
}

void TextureCache::Sweep() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::Forget() { textures_.clear(); }

}  // namespace engine::gl
