// GL draw calls for a frame: state per blend mode, instanced meshes, quad runs, 2D list.
#include "engine/render/gl/GlRenderer.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/gl/GL.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {

namespace {

struct SceneUniforms {
  GLint viewProj, texture, lit, cutoff, lightDir, lightColor, ambient, emission, cameraPos, fogRange, fogColor;
} su;
GLint uiScreen = -1, uiTexture = -1;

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

Renderer::Renderer() : contextId_(CurrentContextId()) {
  litProgram_ = CompileProgram("scene", kSceneVertex, kSceneFragment);
  uiProgram_ = CompileProgram("overlay", kOverlayVertex, kOverlayFragment);
  if (!ready()) return;
  auto loc = [&](const char* n) { return glGetUniformLocation(litProgram_, n); };
  su = {loc("uViewProj"), loc("uTexture"), loc("uLit"),      loc("uCutoff"),    loc("uLightDir"), loc("uLightColor"),
        loc("uAmbient"),  loc("uEmission"), loc("uCameraPos"), loc("uFogRange"), loc("uFogColor")};
  uiScreen = glGetUniformLocation(uiProgram_, "uScreen");
  uiTexture = glGetUniformLocation(uiProgram_, "uTexture");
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
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadEbo_);
  glBindVertexArray(0);
}

Renderer::~Renderer() {
  if (contextId_ != CurrentContextId() || contextId_ == 0) {
    Abandon();
    return;
  }
  glDeleteProgram(litProgram_);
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
  litProgram_ = uiProgram_ = 0;
}

void Renderer::BeginFrame(int width, int height, const FrameUniforms& u) {
  width_ = width;
  height_ = height;
  glViewport(0, 0, width, height);
  glFrontFace(GL_CW);  // clockwise triangles face the viewer
  glCullFace(GL_BACK);
  glDisable(GL_SCISSOR_TEST);
  glUseProgram(litProgram_);
  glUniformMatrix4fv(su.viewProj, 1, GL_FALSE, u.viewProj.Data());
  glUniform1i(su.texture, 0);
  glUniform3f(su.lightDir, u.lightDirection.x, u.lightDirection.y, u.lightDirection.z);
  glUniform3f(su.lightColor, u.lightColor.r, u.lightColor.g, u.lightColor.b);
  glUniform3f(su.ambient, u.ambient.r, u.ambient.g, u.ambient.b);
  glUniform3f(su.cameraPos, u.cameraPosition.x, u.cameraPosition.y, u.cameraPosition.z);
  glUniform2f(su.fogRange, u.fog ? u.fogStart : 0.0f, u.fog ? u.fogEnd : 0.0f);
  glUniform3f(su.fogColor, u.fogColor.r, u.fogColor.g, u.fogColor.b);
  glActiveTexture(GL_TEXTURE0);
}

void Renderer::Clear(bool color, Color c, bool depth) {
  GLbitfield bits = 0;
  if (color) {
    glClearColor(c.r, c.g, c.b, c.a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (depth) {
    glDepthMask(GL_TRUE);
    bits |= GL_DEPTH_BUFFER_BIT;
  }
  if (bits) glClear(bits);
}

void Renderer::UploadInstances(const std::vector<Instance>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(Instance)), instances.data(), GL_STREAM_DRAW);
}

void Renderer::EnsureQuadIndices(size_t quads) {
  if (quads <= quadIndexCapacity_) return;
  size_t cap = quadIndexCapacity_ ? quadIndexCapacity_ : 1024;
  while (cap < quads) cap *= 2;
  std::vector<uint32_t> idx;
  idx.reserve(cap * 6);
  for (uint32_t q = 0; q < cap; ++q) {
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

void Renderer::ApplyState(const DrawState& s) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  bool blend = s.mode == RenderMode::Fade || s.mode == RenderMode::Transparent;
  glDepthMask(s.blendedQueue || blend ? GL_FALSE : GL_TRUE);
  if (blend) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  if (s.cull) glEnable(GL_CULL_FACE);
  else glDisable(GL_CULL_FACE);
  glUniform1i(su.lit, s.lit ? 1 : 0);
  glUniform1f(su.cutoff, s.mode == RenderMode::Cutout ? s.cutoff : -1.0f);
  glUniform3f(su.emission, s.emission.r, s.emission.g, s.emission.b);
  glBindTexture(GL_TEXTURE_2D, textures_.Get(s.texture ? s.texture : Texture2D::White()));
}

void Renderer::DrawMesh(const std::shared_ptr<Mesh>& mesh, const DrawState& s, size_t firstInstance, size_t count) {
  if (count == 0) return;
  const GpuMesh* g = meshes_.Get(mesh);
  if (!g) return;
  ApplyState(s);
  glBindVertexArray(g->vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  SetInstanceAttributes(firstInstance * sizeof(Instance));
  glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(count));
  glBindVertexArray(0);
}

void Renderer::DrawQuads(size_t firstQuad, size_t quadCount, const DrawState& s) {
  if (quadCount == 0) return;
  ApplyState(s);
  glBindVertexArray(quadVao_);
  // No instance arrays here: the constant attributes give an identity model and white.
  glVertexAttrib4f(1, 0, 0, -1, 0);
  glVertexAttrib4f(4, 1, 0, 0, 0);
  glVertexAttrib4f(5, 0, 1, 0, 0);
  glVertexAttrib4f(6, 0, 0, 1, 0);
  glVertexAttrib4f(7, 0, 0, 0, 1);
  glVertexAttrib4f(8, 1, 1, 1, 1);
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
  glUniform2f(uiScreen, float(width), float(height));
  glUniform1i(uiTexture, 0);
  glBindVertexArray(uiVao_);
  EnsureQuadIndices(list.vertices.size() / 4);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(Vertex2D)), list.vertices.data(),
               GL_STREAM_DRAW);
  for (const Batch2D& b : list.batches) {
    if (b.clip.width > 0 && b.clip.height > 0) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(GLint(b.clip.x), GLint(b.clip.y), GLsizei(b.clip.width + 0.5f), GLsizei(b.clip.height + 0.5f));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, textures_.Get(b.texture));
    glDrawElements(GL_TRIANGLES, GLsizei(b.vertexCount / 4 * 6), GL_UNSIGNED_INT, (void*)(b.firstVertex / 4 * 6 * 4));
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glUseProgram(litProgram_);
}

void Renderer::EndFrame() {
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glUseProgram(0);
  meshes_.Sweep();
  textures_.Sweep();
}

}  // namespace engine::gl
