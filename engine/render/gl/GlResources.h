// GPU copies of meshes and textures, made on first draw and refreshed when their
// version changes; dropped when the CPU object is gone. Needs a current context.
#pragma once
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine::gl {

struct GpuMesh {
  unsigned vao = 0, vbo = 0, ebo = 0;
  int indexCount = 0;
  uint64_t version = 0;
  std::weak_ptr<Mesh> source;
};

class MeshCache {
 public:
  ~MeshCache();
  // The mesh's VAO with its vertex attributes (locations 0-3) set; instance attributes
  // are pointed by the caller. Null for an empty mesh.
  const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
  void Sweep();   // drops copies of meshes that no longer exist
  void Forget();  // context lost: drop the ids without deleting them

 private:
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

struct GpuTexture {
  unsigned id = 0;
  uint64_t version = 0;
  FilterMode filter = FilterMode::Bilinear;
  TextureWrapMode wrap = TextureWrapMode::Clamp;
  std::weak_ptr<Texture2D> source;
};

class TextureCache {
 public:
  ~TextureCache();
  unsigned Get(const std::shared_ptr<Texture2D>& texture);  // 0 for null
  void Sweep();
  void Forget();

 private:
  std::unordered_map<const Texture2D*, GpuTexture> textures_;
};

}  // namespace engine::gl
