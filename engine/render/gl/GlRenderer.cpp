// GL draw calls for a frame: state per blend mode, instanced meshes, quad runs, 2D list.
#include "engine/render/gl/GlRenderer.h"

#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/gl/GL.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {

namespace {

// Draws a frame in steps: BeginFrame stores the uniforms, the upload methods fill the instance and
// quad buffers, DrawMesh and DrawQuads draw ranges of them, DrawOverlay draws a 2D list without
// depth testing, and EndFrame resets state and sweeps the caches. Scene draws pass through
// ApplyState, which sets blend, depth and cull state and has Use pick a shader variant, compiled
// on first need. World quads and the overlay share one index buffer. Per-instance data takes
// attribute locations 4 to 8, four for the model matrix and one for the colour, advancing once per
// instance.
void SetInstanceAttributes(size_t byteOffset) {
  const GLsizei stride = sizeof(Instance);
  for (int i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(4 + i);
    glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride, (void*)(byteOffset + sizeof(float) * 4 * i));
    glVertexAttribDivisor(4 + i, 1);
  }
  glEnableVertexAttribArray(8);
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, (void*)(byteOffset + offsetof(Instance, color)));
  glVertexAttribDivisor(8, 1);
}

}  // namespace

// The context id is kept so the destructor can tell whether these GL objects still belong to the
// live context.
Renderer::Renderer() : contextId_(CurrentContextId()) {
  // The plain lit variant proves the scene shaders compile here; the rest are made on first use.
  sceneReady_ = Use(true, false, false) != nullptr;
  uiProgram_ = CompileProgram("overlay", kOverlayVertex, kOverlayFragment);
  if (!ready()) return;
  uiScreen_ = glGetUniformLocation(uiProgram_, "uScreen");
  uiTexture_ = glGetUniformLocation(uiProgram_, "uTexture");
  glGenBuffers(1, &instanceVbo_);

  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadVbo_);
  glGenBuffers(1, &quadEbo_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  const GLsizei qs = sizeof(QuadVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, qs, (void*)offsetof(QuadVertex, position));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, qs, (void*)offsetof(QuadVertex, uv));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, qs, (void*)offsetof(QuadVertex, color));
  // A vertex array remembers its element buffer, so this bind has to happen while quadVao_ is
  // bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo_);

  glGenVertexArrays(1, &uiVao_);
  glGenBuffers(1, &uiVbo_);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  const GLsizei us = sizeof(Vertex2D);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, us, (void*)offsetof(Vertex2D, position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, us, (void*)offsetof(Vertex2D, uv));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, us, (void*)offsetof(Vertex2D, color));
  // The overlay reuses the quad indices, so growing that buffer once serves both vertex arrays.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo_);
  glBindVertexArray(0);
}

Renderer::~Renderer() {
  // GL names mean something only in the context that made them. In a later context the same
  // numbers may name other objects, so they are dropped here without a delete call.
  if (contextId_ != CurrentContextId() || contextId_ == 0) {
    Abandon();
    return;
  }
  for (Variant& v : variants_)
    if (v.program) glDeleteProgram(v.program);
  glDeleteProgram(uiProgram_);
  glDeleteBuffers(1, &instanceVbo_);
  glDeleteBuffers(1, &quadVbo_);
  glDeleteBuffers(1, &quadEbo_);
  glDeleteBuffers(1, &uiVbo_);
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteVertexArrays(1, &uiVao_);
}

void Renderer::Abandon() {
  meshes_.Forget();
  textures_.Forget();
  for (Variant& v : variants_) v = {};
  uiProgram_ = 0;
  sceneReady_ = false;
}

// Leaves the chosen program in use and returns its slot. A failed compile returns null and leaves
// the slot empty, so the next request for that variant compiles again.
Renderer::Variant* Renderer::Use(bool lit, bool textured, bool alphaTest) {
  // Fog whose end is not beyond its start counts as off.
  bool fog = uniforms_.fog && uniforms_.fogEnd > uniforms_.fogStart;
  // One bit per feature gives keys 0 to 15: lit with fog is 1 + 8 = 9.
  int key = (lit ? 1 : 0) | (textured ? 2 : 0) | (alphaTest ? 4 : 0) | (fog ? 8 : 0);
  Variant& v = variants_[key];
  if (!v.program) {
    std::string defines;
    if (lit) defines += "#define LIT\n";
    if (textured) defines += "#define TEXTURED\n";
    if (alphaTest) defines += "#define ALPHA_TEST\n";
    if (fog) defines += "#define FOG\n";
    v.program = CompileProgram("scene", kSceneVertex, kSceneFragment, defines);
    if (!v.program) return nullptr;
    // A uniform that this variant does not use gets location -1, which the glUniform calls ignore.
    auto loc = [&](const char* n) { return glGetUniformLocation(v.program, n); };
    v.viewProj = loc("uViewProj");
    v.texture = loc("uTexture");
    v.cutoff = loc("uCutoff");
    v.lightDir = loc("uLightDir");
    v.lightColor = loc("uLightColor");
    v.ambient = loc("uAmbient");
    v.emission = loc("uEmission");
    v.cameraPos = loc("uCameraPos");
    v.fogRange = loc("uFogRange");
    v.fogColor = loc("uFogColor");
  }
  glUseProgram(v.program);
  // Uniform values belong to the program and survive switching to another, so one load per variant
  // and frame is enough.
  if (v.frame != frameNo_) {
    const FrameUniforms& u = uniforms_;
    glUniformMatrix4fv(v.viewProj, 1, GL_FALSE, u.viewProj.Data());
    glUniform1i(v.texture, 0);
    glUniform3f(v.lightDir, u.lightDirection.x, u.lightDirection.y, u.lightDirection.z);
    glUniform3f(v.lightColor, u.lightColor.r, u.lightColor.g, u.lightColor.b);
    glUniform3f(v.ambient, u.ambient.r, u.ambient.g, u.ambient.b);
    glUniform3f(v.cameraPos, u.cameraPosition.x, u.cameraPosition.y, u.cameraPosition.z);
    glUniform2f(v.fogRange, u.fogStart, u.fogEnd);
    glUniform3f(v.fogColor, u.fogColor.r, u.fogColor.g, u.fogColor.b);
    v.frame = frameNo_;
  }
  return &v;
}

void Renderer::BeginFrame(int width, int height, const FrameUniforms& u) {
  width_ = width;
  height_ = height;
  glViewport(0, 0, width, height);
  glFrontFace(GL_CW);  // clockwise triangles face the viewer
  glCullFace(GL_BACK);
  // The scissor box limits glClear too, so a leftover one would leave part of the frame uncleared.
  glDisable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  uniforms_ = u;
  ++frameNo_;  // every variant reloads the frame's uniforms on its first use
}

void Renderer::Clear(bool color, Color c, bool depth) {
  GLbitfield bits = 0;
  if (color) {
    glClearColor(c.r, c.g, c.b, c.a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (depth) {
    // glClear obeys the depth mask: with writes still off after a blended draw, the depth buffer
    // would keep its old contents.
    glDepthMask(GL_TRUE);
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  if (bits) glClear(bits);
}

// Replaces the whole buffer, so the firstInstance given to DrawMesh counts into the list uploaded
// last.
void Renderer::UploadInstances(const std::vector<Instance>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(Instance)), instances.data(), GL_STREAM_DRAW);
}

// Call with quadVao_ or uiVao_ bound, because binding the element buffer changes whichever vertex
// array is current.
void Renderer::EnsureQuadIndices(size_t quads) {
  if (quads <= quadIndexCapacity_) return;
  // Capacity doubles from 1024 until it fits: 3000 quads get room for 4096.
  size_t cap = quadIndexCapacity_ ? quadIndexCapacity_ : 1024;
  while (cap < quads) cap *= 2;
  std::vector<uint32_t> idx;
  idx.reserve(cap * 6);
  for (uint32_t q = 0; q < cap; ++q) {
    // Each quad is four consecutive vertices split into two triangles: quad 2 yields 8, 9, 10 and
    // 8, 10, 11.
    uint32_t b = q * 4;
    idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
  quadIndexCapacity_ = cap;
}

void Renderer::UploadQuads(const std::vector<QuadVertex>& vertices) {
  glBindVertexArray(quadVao_);
  EnsureQuadIndices(vertices.size() / 4);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(QuadVertex)), vertices.data(), GL_STREAM_DRAW);
  glBindVertexArray(0);
}

bool Renderer::ApplyState(const DrawState& s) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  bool blend = s.mode == RenderMode::Fade || s.mode == RenderMode::Transparent;
  // Blended surfaces are still tested against depth but do not write it, so they cannot hide what
  // is drawn behind them later. The blended queue turns writes off even for a mode that does not
  // blend.
  glDepthMask(s.blendedQueue || blend ? GL_FALSE : GL_TRUE);
  if (blend) {
    glEnable(GL_BLEND);
    // Alpha has its own source factor of ONE so that coverage is not multiplied twice: alpha 0.5
    // over a clear pixel stores 0.5, where SRC_ALPHA would store 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  if (s.cull)
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
  // The shared white texture counts as none, so such draws use the untextured variant and bind
  // nothing.
  bool textured = s.texture && s.texture != Texture2D::White();
  Variant* v = Use(s.lit, textured, s.mode == RenderMode::Cutout);
  if (!v) return false;
  // Cutoff and emission can differ between draws of one frame, so they are set outside the
  // once-a-frame load, after Use has made the program current.
  glUniform1f(v->cutoff, s.cutoff);
  glUniform3f(v->emission, s.emission.r, s.emission.g, s.emission.b);
  if (textured) glBindTexture(GL_TEXTURE_2D, textures_.Get(s.texture));
  return true;
}

void Renderer::DrawMesh(const std::shared_ptr<Mesh>& mesh, const DrawState& s, size_t firstInstance, size_t count) {
  if (count == 0) return;
  const GpuMesh* g = meshes_.Get(mesh);
  if (!g || !ApplyState(s)) return;
  glBindVertexArray(g->vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // The draw call has no first-instance argument, so the attribute pointers are moved instead.
  // They capture the buffer bound at this moment, which is why instanceVbo_ is bound just before.
  SetInstanceAttributes(firstInstance * sizeof(Instance));
  glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(count));
  glBindVertexArray(0);
}

void Renderer::DrawQuads(size_t firstQuad, size_t quadCount, const DrawState& s) {
  if (quadCount == 0 || !ApplyState(s)) return;
  glBindVertexArray(quadVao_);
  // No instance arrays here: the constant attributes give an identity model and white.
  glVertexAttrib4f(1, 0, 0, -1, 0);
  glVertexAttrib4f(4, 1, 0, 0, 0);
  glVertexAttrib4f(5, 0, 1, 0, 0);
  glVertexAttrib4f(6, 0, 0, 1, 0);
  glVertexAttrib4f(7, 0, 0, 0, 1);
  glVertexAttrib4f(8, 1, 1, 1, 1);
  // The offset is in bytes, at six 4-byte indices a quad: firstQuad 10 starts at byte 240.
  glDrawElements(GL_TRIANGLES, GLsizei(quadCount * 6), GL_UNSIGNED_INT, (void*)(firstQuad * 6 * 4));
  glBindVertexArray(0);
}

void Renderer::DrawOverlay(const DrawList2D& list, int width, int height) {
  if (list.batches.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(uiProgram_);
  glUniform2f(uiScreen_, float(width), float(height));
  glUniform1i(uiTexture_, 0);
  glBindVertexArray(uiVao_);
  EnsureQuadIndices(list.vertices.size() / 4);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(Vertex2D)), list.vertices.data(),
               GL_STREAM_DRAW);
  for (const Batch2D& b : list.batches) {
    // A clip without a positive width and height means the batch is not clipped; the test is then
    // switched off so the previous batch's box does not carry over.
    if (b.clip.width > 0 && b.clip.height > 0) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(GLint(b.clip.x), GLint(b.clip.y), GLsizei(std::lround(b.clip.width)),
                GLsizei(std::lround(b.clip.height)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, textures_.Get(b.texture));
    // Batches must start and end on whole quads, as vertex positions are converted to index
    // positions: firstVertex 40 is quad 10, index 60, byte 240.
    glDrawElements(GL_TRIANGLES, GLsizei(b.vertexCount / 4 * 6), GL_UNSIGNED_INT, (void*)(b.firstVertex / 4 * 6 * 4));
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void Renderer::EndFrame() {
  // Blended draws and the overlay leave depth writes off and blending on, so both are put back
  // here.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glUseProgram(0);
  meshes_.Sweep();
  textures_.Sweep();
}

}  // namespace engine::gl
