// A frame of 2,000 lit meshes and 200 world text labels at 540×960, offscreen: through
// the engine's render system, and through a minimal raw-OpenGL program drawing the same
// triangles (instanced cubes, one buffer of text quads) in the same run. Separate runs
// of each drift apart on a busy machine, so BM_EngineOverRaw alternates short runs of
// the two in pairs and reports the median of the pairs' ratios (engine fps / raw fps).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderers.h"
#include "engine/render/TextMesh.h"
#include "engine/render/gl/GL.h"
#include "engine/render/gl/GlShader.h"
#include "engine/scene/Entity.h"

using namespace engine;

namespace {

// Both scenes size and place their content from these counts and the three helpers below, so a
// change here changes the engine and raw workloads alike. The meshes fill 50 rows of 40 and the
// labels 20 rows of 10.
constexpr int kMeshes = 2000, kLabels = 200;

// The function-local static is created on the first call and then reused, so the benchmarks here
// draw through one display and share its GL state.
Display& SharedDisplay() {
  static auto display = CreateHeadlessDisplay({});
  return *display;
}

// The integer division picks the row and the remainder the column: i = 85 is column 5, row 2,
// which gives (-14.5, -27.6, 40).
Vec3 MeshPosition(int i) { return {float(i % 40) - 19.5f, float(i / 40) * 1.2f - 30, 40}; }
// Labels stand at z = 35, five units nearer the camera than the cubes. The last one, i = 199, is
// column 9, row 19, at (13.5, 27, 35).
Vec3 LabelPosition(int i) { return {float(i % 10) * 3 - 13.5f, float(i / 10) * 3 - 30, 35}; }
// The hue repeats every 17 meshes, so meshes 0 and 17 have the same colour.
Color MeshColor(int i) { return HSVToRGB(float(i % 17) / 17, 0.7f, 0.9f); }

// The engine's side of the comparison. Camera position, sun angles, mesh rotations and scale,
// label text and font size are repeated by hand in RawScene; change them in both places or the two
// stop drawing the same picture.
struct Scene {
  World world;
  RenderSystem* system;
  Scene() {
    auto& cam = world.CreateEntity("Camera").AddComponent<Camera>();
    cam.entity().tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -5});
    world.CreateEntity("Sun").AddComponent<Light>().transform().SetRotation(Quat::Euler(40, 30, 0));
    for (int i = 0; i < kMeshes; ++i) {
      Entity& e = CreatePrimitive(world, PrimitiveType::Cube);
      e.transform().SetPosition(MeshPosition(i));
      // The product is taken before the remainder: mesh 20 gets 140 % 90 = 50 and 260 % 90 = 80
      // degrees.
      e.transform().SetRotation(Quat::Euler(float(i * 7 % 90), float(i * 13 % 90), 0));
      e.transform().SetLocalScale({0.8f, 0.8f, 0.8f});
      e.GetComponent<MeshRenderer>()->material().SetColor(MeshColor(i));
    }
    for (int i = 0; i < kLabels; ++i) {
      Entity& e = world.CreateEntity("Label");
      auto& t = e.AddComponent<TextMesh>();
      t.text = "Label " + std::to_string(i);
      t.fontSize = 6;
      e.transform().SetPosition(LabelPosition(i));
    }
    system = &world.AddSystem<RenderSystem>();
  }
};

// The scene is built ahead of the loop, so its construction is not timed. BeginRender is tried
// first so that a failed context skips the benchmark before any rendering.
void BM_EngineFrame(benchmark::State& state) {
  Display& display = SharedDisplay();
  if (!display.BeginRender()) return state.SkipWithError("no headless context");
  Scene scene;
  for (auto _ : state) {
    display.BeginRender();
    scene.system->Render(scene.world);
    // Waits for the GPU to finish, so an iteration covers the drawing itself and not just the
    // queuing of commands.
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  // Read once after the loop, so this is the count of the last frame, not a sum.
  state.counters["draws"] = scene.system->lastStats().drawCalls;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// ---- the raw baseline ----------------------------------------------------------

const char* kRawVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 iModel;
uniform mat4 uViewProj;
uniform int uQuads;
out vec3 vN; out vec2 vUv; out vec4 vColor;
void main() {
  mat4 m = uQuads == 1 ? mat4(1.0) : iModel;
  vN = mat3(m) * aNormal; vUv = aUv; vColor = aColor;
  gl_Position = uViewProj * m * vec4(aPos, 1.0);
})";
// Text quads return early with the vertex colour times the atlas texel. Cubes get a diffuse term
// on a 0.45 base: a face turned away from the light keeps 0.45 of its colour, one facing it
// straight on gets 1.45. uLight is the direction the light travels, hence the minus sign.
const char* kRawFs = R"(
in vec3 vN; in vec2 vUv; in vec4 vColor;
uniform sampler2D uTex; uniform int uQuads; uniform vec3 uLight;
out vec4 o;
void main() {
  if (uQuads == 1) { o = vColor * texture(uTex, vUv); return; }
  float d = max(dot(normalize(vN), -uLight), 0.0);
  o = vec4(vColor.rgb * (0.45 + d), 1.0);
})";

// Needs a current GL context when constructed. The buffers hold, in order, cube vertices, cube
// indices, per-instance data, quad vertices and quad indices.
struct RawScene {
  unsigned prog = 0, cubeVao = 0, quadVao = 0, tex = 0, buffers[5] = {};
  int cubeIndices = 0, quadIndices = 0;
  Mat4 viewProj;
  Vec3 light;

  RawScene() {
    prog = gl::CompileProgram("raw", kRawVs, kRawFs);
    auto cube = SharedPrimitiveMesh(PrimitiveType::Cube);
    // The attribute offsets below are written as plain numbers, so they depend on this field
    // order: p at 0, n at 12. The cube pass does not wire up uv or c; its colour comes from the
    // instance buffer.
    struct V {
      Vec3 p, n;
      Vec2 uv;
      Color32 c;
    };
    glGenBuffers(5, buffers);
    glGenVertexArrays(1, &cubeVao);
    // The vertex array records the attribute setup and the index buffer binding that follow, which
    // is why Draw only has to bind the array again.
    glBindVertexArray(cubeVao);
    std::vector<V> verts;
    for (size_t i = 0; i < cube->vertices.size(); ++i)
      verts.push_back({cube->vertices[i], cube->normals[i], cube->uv[i], {}});
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(V), verts.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), (void*)0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(V), (void*)12);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, cube->triangles.size() * 4, cube->triangles.data(), GL_STATIC_DRAW);
    cubeIndices = int(cube->triangles.size());
    // Per-instance model matrix and colour.
    std::vector<float> inst;
    // Each instance adds 20 floats, 16 of matrix and 4 of colour. That is the 80-byte stride used
    // below.
    for (int i = 0; i < kMeshes; ++i) {
      Mat4 m = Mat4::TRS(MeshPosition(i), Quat::Euler(float(i * 7 % 90), float(i * 13 % 90), 0), {0.8f, 0.8f, 0.8f});
      inst.insert(inst.end(), m.Data(), m.Data() + 16);
      Color c = MeshColor(i);
      inst.insert(inst.end(), {c.r, c.g, c.b, 1});
    }
    glBindBuffer(GL_ARRAY_BUFFER, buffers[2]);
    glBufferData(GL_ARRAY_BUFFER, inst.size() * 4, inst.data(), GL_STATIC_DRAW);
    // A mat4 attribute takes four consecutive locations, here 4 to 7, one vec4 column each; k = 2
    // reads location 6 at byte 32. Divisor 1 advances them once per cube instead of once per
    // vertex.
    for (int k = 0; k < 4; ++k) {
      glEnableVertexAttribArray(4 + k);
      glVertexAttribPointer(4 + k, 4, GL_FLOAT, GL_FALSE, 80, (void*)(size_t(k) * 16));
      glVertexAttribDivisor(4 + k, 1);
    }
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, 80, (void*)64);
    glVertexAttribDivisor(3, 1);
    // Binds its own vertex array, so it has to come after the last cube attribute is set. It also
    // uses the buffer names generated above.
    BuildQuads();
    Camera* cam = nullptr;
    // A throwaway world, there only to get the matrices from the engine's own Camera. The product
    // is stored in viewProj, and the world is gone when the constructor ends.
    World w;
    cam = &w.CreateEntity("c").AddComponent<Camera>();
    cam->transform().SetPosition({0, 0, -5});
    viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
    light = Quat::Euler(40, 30, 0) * Vec3::Forward();
  }

  // The same glyph quads the engine draws, laid out once in world space.
  void BuildQuads() {
    // The offsets 0, 24 and 32 used below follow this layout. The normal stays empty because the
    // shader ignores it for quads.
    struct Q {
      Vec3 p, n;
      Vec2 uv;
      Color32 c;
    };
    std::vector<Q> q;
    std::vector<uint32_t> idx;
    // Dereferenced without a check here; the benchmarks that build a RawScene test Font::Default()
    // first.
    const Font& font = *Font::Default();
    for (int i = 0; i < kLabels; ++i) {
      TextStyle style;
      style.fontSize = 6;
      style.alignment = TextAlign::MiddleCenter;
      TextLayout l = LayoutText("Label " + std::to_string(i), style, {}, &font);
      Vec3 at = LabelPosition(i);
      for (auto& g : l.quads) {
        // Index of this glyph's first corner, taken before the corners are added. The second glyph
        // starts at 4 and gets the triangles 4, 5, 6 and 4, 6, 7.
        uint32_t b = uint32_t(q.size());
        // Layout units become world units at a tenth, so a glyph 5 units wide covers 0.5 in the
        // world.
        Vec2 lo = g.min * 0.1f, hi = g.max * 0.1f;
        Color32 white{255, 255, 255, 255};
        q.push_back({at + Vec3{lo.x, lo.y, 0}, {}, g.uvMin, white});
        q.push_back({at + Vec3{hi.x, lo.y, 0}, {}, {g.uvMax.x, g.uvMin.y}, white});
        q.push_back({at + Vec3{hi.x, hi.y, 0}, {}, g.uvMax, white});
        q.push_back({at + Vec3{lo.x, hi.y, 0}, {}, {g.uvMin.x, g.uvMax.y}, white});
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
      }
    }
    quadIndices = int(idx.size());
    glGenVertexArrays(1, &quadVao);
    glBindVertexArray(quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[3]);
    glBufferData(GL_ARRAY_BUFFER, q.size() * sizeof(Q), q.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Q), (void*)0);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Q), (void*)24);
    glEnableVertexAttribArray(3);
    // Normalised bytes: 255 reaches the shader as 1.0. Unlike in the cube array, location 3
    // advances per vertex here, as no divisor is set.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Q), (void*)32);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[4]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * 4, idx.data(), GL_STATIC_DRAW);
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    auto& atlas = *font.atlas();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.width(), atlas.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 atlas.GetPixels32().data());
    // The minifying filter below reads mipmaps, so the smaller levels must exist, and they can
    // only be made once the base image is uploaded.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }

  // Cubes go first as opaque geometry, then the text is blended over them. The pass ends with
  // culling off and blending on, so both are set again at the start of each call.
  void Draw() {
    glClearColor(0.2f, 0.3f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glUseProgram(prog);
    glUniformMatrix4fv(glGetUniformLocation(prog, "uViewProj"), 1, GL_FALSE, viewProj.Data());
    glUniform3f(glGetUniformLocation(prog, "uLight"), light.x, light.y, light.z);
    glUniform1i(glGetUniformLocation(prog, "uQuads"), 0);
    glBindVertexArray(cubeVao);
    // One call draws all the cubes; the instance attributes supply each one's matrix and colour.
    glDrawElementsInstanced(GL_TRIANGLES, cubeIndices, GL_UNSIGNED_INT, nullptr, kMeshes);
    glUniform1i(glGetUniformLocation(prog, "uQuads"), 1);
    // With culling off, the winding of the glyph corners does not matter.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // uTex is never set and so keeps its initial value, texture unit 0; the atlas must be bound
    // while that unit is active.
    glBindTexture(GL_TEXTURE_2D, tex);
    glBindVertexArray(quadVao);
    glDrawElements(GL_TRIANGLES, quadIndices, GL_UNSIGNED_INT, nullptr);
    // Index buffer bindings belong to the bound vertex array, so leaving quadVao bound would let
    // later code change its index buffer.
    glBindVertexArray(0);
  }
};

void BM_RawGLFrame(benchmark::State& state) {
  Display& display = SharedDisplay();
  if (!display.BeginRender() || !Font::Default()) return state.SkipWithError("no headless context or font");
  RawScene raw;
  for (auto _ : state) {
    display.BeginRender();
    raw.Draw();
    glFinish();
  }
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RawGLFrame)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// Seconds of `frames` frames of one of the two, finished on the GPU.
template <typename DrawFrame>
double TimeFrames(Display& display, int frames, DrawFrame draw) {
  // The result is the total for all the frames, not a time per frame, and a steady clock keeps
  // system clock changes out of it.
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    display.BeginRender();
    draw();
    glFinish();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_EngineOverRaw(benchmark::State& state) {
  // An odd number of pairs leaves a single middle ratio, index 7 of 15 once sorted. Each side
  // draws 15 × 12 = 180 measured frames.
  constexpr int kPairs = 15, kFrames = 12;
  Display& display = SharedDisplay();
  if (!display.BeginRender() || !Font::Default()) return state.SkipWithError("no headless context or font");
  Scene scene;
  RawScene raw;
  auto engineFrame = [&] { scene.system->Render(scene.world); };
  auto rawFrame = [&] { raw.Draw(); };
  TimeFrames(display, 3, engineFrame);  // first frames compile and upload
  TimeFrames(display, 3, rawFrame);
  std::vector<double> ratios;
  for (auto _ : state) {
    ratios.clear();
    for (int pair = 0; pair < kPairs; ++pair) {
      double engineTime = 0, rawTime = 0;
      if (pair % 2 == 0) {  // alternate which goes first
        engineTime = TimeFrames(display, kFrames, engineFrame);
        rawTime = TimeFrames(display, kFrames, rawFrame);
      } else {
        rawTime = TimeFrames(display, kFrames, rawFrame);
        engineTime = TimeFrames(display, kFrames, engineFrame);
      }
      // Both sides drew the same number of frames, so the inverse ratio of times is the ratio of
      // frame rates: raw 18 ms against engine 24 ms gives 0.75. Above 1 the engine is faster.
      ratios.push_back(rawTime / engineTime);
    }
  }
  // The median, minimum and maximum below are read by position and need this order.
  std::sort(ratios.begin(), ratios.end());
  state.counters["engine/raw median"] = ratios[ratios.size() / 2];
  state.counters["engine/raw min"] = ratios.front();
  state.counters["engine/raw max"] = ratios.back();
}
// A single iteration already holds all the pairs, and ratios is cleared at the start of each, so
// further iterations would only replace the earlier results.
BENCHMARK(BM_EngineOverRaw)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
