// The GL side of drawing a frame: the shader programs, per-frame uniforms, instanced
// mesh draws, world-space quad runs (sprites, text) and the screen-space 2D list.
// The render system decides what to draw; this only issues the GL calls.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlResources.h"

namespace engine::gl {

struct FrameUniforms {
  Mat4 viewProj;
  Vec3 cameraPosition;
  Vec3 lightDirection{0, -1, 0};  // the way the light travels
  Color lightColor = Color::Black();
  Color ambient;
  bool fog = false;
  float fogStart = 0, fogEnd = 0;
  Color fogColor;
};

struct DrawState {
  bool lit = true;
  RenderMode mode = RenderMode::Opaque;
  bool blendedQueue = false;  // drawn in the sorted pass: no depth writes
  bool cull = true;
  std::shared_ptr<Texture2D> texture;  // null: white
  float cutoff = -1;                   // below 0: no alpha test
  Color emission = Color::Clear();
  bool operator==(const DrawState&) const = default;
};

struct Instance {
  float model[16];
  Color color;
};

struct QuadVertex {
  Vec3 position;
  Vec2 uv;
  Color32 color;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  bool ready() const { return sceneReady_ && uiProgram_; }
  // For the context it was made in; a renderer from a lost context must be dropped.
  uint64_t contextId() const { return contextId_; }
  void Abandon();  // the context is gone: forget every GL id

  void BeginFrame(int width, int height, const FrameUniforms& u);
  void Clear(bool color, Color c, bool depth);
  // Whole-frame uploads, then draws that refer to ranges of them.
  void UploadInstances(const std::vector<Instance>& instances);
  void UploadQuads(const std::vector<QuadVertex>& vertices);  // four per quad
  void DrawMesh(const std::shared_ptr<Mesh>& mesh, const DrawState& s, size_t firstInstance, size_t count);
  void DrawQuads(size_t firstQuad, size_t quadCount, const DrawState& s);
  void DrawOverlay(const DrawList2D& list, int width, int height);
  void EndFrame();

 private:
  struct Variant {
    unsigned program = 0;
    int viewProj = -1, texture = -1, cutoff = -1, lightDir = -1, lightColor = -1, ambient = -1, emission = -1,
        cameraPos = -1, fogRange = -1, fogColor = -1;
    uint64_t frame = 0;  // the frame whose uniforms it holds
  };
  Variant* Use(bool lit, bool textured, bool alphaTest);
  bool ApplyState(const DrawState& s);  // false when its program cannot be made
  void EnsureQuadIndices(size_t quads);
  Variant variants_[16];
  bool sceneReady_ = false;
  uint64_t frameNo_ = 0;
  FrameUniforms uniforms_;
  unsigned uiProgram_ = 0;
  int uiScreen_ = -1, uiTexture_ = -1;
  unsigned instanceVbo_ = 0, quadVao_ = 0, quadVbo_ = 0, quadEbo_ = 0, uiVao_ = 0, uiVbo_ = 0;
  size_t quadIndexCapacity_ = 0;
  int width_ = 0, height_ = 0;
  uint64_t contextId_ = 0;
  MeshCache meshes_;
  TextureCache textures_;
};

}  // namespace engine::gl
