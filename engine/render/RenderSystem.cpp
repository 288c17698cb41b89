// Gathering what to draw, batching it and issuing it through the GL renderer.
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderers.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Entity.h"

namespace engine {

namespace {

using BatchKey = std::tuple<int, const Mesh*, const Texture2D*, bool, int, float, float, float, float>;

struct Batch {
  std::shared_ptr<Mesh> mesh;
  gl::DrawState state;
  std::vector<gl::Instance> instances;
};

// One blended thing: a mesh instance or a run of world quads.
struct BlendItem {
  int queue = 0;
  float depth = 0;
  int order = 0;
  std::shared_ptr<Mesh> mesh;  // null: quads
  gl::DrawState state;
  gl::Instance instance;
  size_t firstQuad = 0, quadCount = 0;
};

// The queue can force blending on its own: a material at 2501 takes the sorted path whatever its
// mode, one at 2500 only if its mode is Fade or Transparent. Emission keeps the state's default
// unless the keyword is enabled.
gl::DrawState StateOf(const Material& m) {
  gl::DrawState s;
  s.lit = m.isLit();
  s.mode = m.renderMode();
  s.blendedQueue = m.renderQueue() > 2500;
  s.texture = m.mainTexture;
  s.cutoff = m.GetFloat("_Cutoff");
  if (m.IsKeywordEnabled("_EMISSION")) s.emission = m.GetColor("_EmissionColor");
  return s;
}

// The colour travels with the instance and not with the draw state, so objects that differ only in
// tint can share one draw call.
gl::Instance MakeInstance(const Mat4& model, Color color) {
  gl::Instance in;
  std::memcpy(in.model, model.Data(), sizeof in.model);
  in.color = color;
  return in;
}

gl::DrawState QuadState(std::shared_ptr<Texture2D> texture) {
  gl::DrawState s;
  s.lit = false;
  s.mode = RenderMode::Fade;
  s.blendedQueue = true;
  s.cull = false;
  s.texture = std::move(texture);
  return s;
}

}  // namespace

// Working lists for one camera at a time. The number of batches in use is batchIndex.size(), not
// batches.size(), because batches keeps entries left from earlier cameras.
struct RenderSystem::Frame {
  std::map<BatchKey, size_t> batchIndex;
  std::vector<Batch> batches;
  std::vector<BlendItem> blended;
  std::vector<gl::Instance> instances;
  std::vector<gl::QuadVertex> quads, sortedQuads;
  Vec3 cameraPosition, cameraForward;

  void Reset() {
    batchIndex.clear();
    // Only the instance lists are emptied, which keeps their memory. An old mesh and state stay in
    // the entry until AddMesh overwrites them on reuse.
    for (auto& b : batches) b.instances.clear();
    blended.clear();
    instances.clear();
    quads.clear();
  }
  // Distance along the view direction, not in a straight line: with the camera at the origin
  // looking along +z, a point at (3, 0, 4) has depth 4, not 5.
  float DepthOf(Vec3 p) const { return Dot(p - cameraPosition, cameraForward); }

  void AddMesh(const std::shared_ptr<Mesh>& mesh, const Material& m, const Mat4& model, Vec3 pos, int order) {
    gl::DrawState s = StateOf(m);
    int queue = m.renderQueue();
    // Blended meshes are kept one by one, since they must be sorted by depth before neighbours can
    // be merged.
    if (s.blendedQueue || s.mode == RenderMode::Fade || s.mode == RenderMode::Transparent) {
      BlendItem item{queue, DepthOf(pos), order, mesh, s, MakeInstance(model, m.color())};
      blended.push_back(std::move(item));
      return;
    }
    // Everything the opaque draws must agree on goes into the key. The queue comes first so that
    // walking the map yields queue order; a new field in StateOf that can differ between opaque
    // materials belongs here too.
    BatchKey key{queue,    mesh.get(),   s.texture.get(), s.lit,       int(s.mode),
                 s.cutoff, s.emission.r, s.emission.g,    s.emission.b};
    auto [it, fresh] = batchIndex.try_emplace(key, 0);
    if (fresh) {
      // The map already counts the new key, so the third distinct key gets index 2. The 0 passed
      // to try_emplace is only a placeholder.
      it->second = batchIndex.size() - 1;
      if (batches.size() < batchIndex.size()) batches.emplace_back();
      batches[it->second].mesh = mesh;
      batches[it->second].state = s;
    }
    batches[it->second].instances.push_back(MakeInstance(model, m.color()));
  }

  // Four corners in local xy (counter-clockwise from the lower left) to world quads.
  void AddQuad(const Mat4& model, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi, Color32 c) {
    quads.push_back({model.MultiplyPoint3x4({lo.x, lo.y, 0}), {uvLo.x, uvLo.y}, c});
    quads.push_back({model.MultiplyPoint3x4({hi.x, lo.y, 0}), {uvHi.x, uvLo.y}, c});
    quads.push_back({model.MultiplyPoint3x4({hi.x, hi.y, 0}), {uvHi.x, uvHi.y}, c});
    quads.push_back({model.MultiplyPoint3x4({lo.x, hi.y, 0}), {uvLo.x, uvHi.y}, c});
  }

  void AddSprite(SpriteRenderer& r) {
    const Sprite& sp = *r.sprite;
    // A rect 64 wide at 100 pixels per unit becomes 0.64 units. A pivot x of 0.5 then puts the
    // left edge at -0.32, so the pivot lands on the entity's origin.
    Vec2 size = sp.rect.Size() / sp.pixelsPerUnit;
    Vec2 lo{-sp.pivot.x * size.x, -sp.pivot.y * size.y};
    Rect uv = sp.uvRect();
    Vec2 uvLo = uv.Min(), uvHi = uv.Max();
    // Flipping exchanges texture coordinates and leaves the corners alone, so the sprite keeps its
    // place even with an off-centre pivot.
    if (r.flipX) std::swap(uvLo.x, uvHi.x);
    if (r.flipY) std::swap(uvLo.y, uvHi.y);
    Color tint = r.color * (r.sharedMaterial() ? r.sharedMaterial()->color() : Color::White());
    // Taken before AddQuad, while the count still equals the index of the quad about to be added.
    // Quads are four vertices each.
    size_t first = quads.size() / 4;
    AddQuad(r.transform().localToWorldMatrix(), lo, lo + size, uvLo, uvHi, ToColor32(tint));
    BlendItem item{RenderQueue::Transparent,
                   DepthOf(r.transform().position()),
                   r.sortingOrder,
                   nullptr,
                   QuadState(sp.texture),
                   {},
                   first,
                   1};
    blended.push_back(std::move(item));
  }

  // A whole text becomes one blended item with a single depth, so its glyphs stay together in the
  // sort. An empty text or layout adds nothing.
  void AddText(TextMesh& t) {
    const Font* font = t.font ? t.font.get() : Font::Default().get();
    if (!font || t.text.empty()) return;
    const TextLayout& layout = t.layout();
    if (layout.quads.empty()) return;
    // Layout units to local units: at a characterSize of 1, a glyph 20 units tall becomes 2.
    float k = t.characterSize * 0.1f;
    const Mat4& model = t.transform().localToWorldMatrix();
    size_t first = quads.size() / 4;
    for (const GlyphQuad& q : layout.quads) AddQuad(model, q.min * k, q.max * k, q.uvMin, q.uvMax, ToColor32(q.color));
    BlendItem item{RenderQueue::Transparent,
                   DepthOf(t.transform().position()),
                   t.sortingOrder,
                   nullptr,
                   QuadState(font->atlas()),
                   {},
                   first,
                   layout.quads.size()};
    blended.push_back(std::move(item));
  }
};

// Constructor and destructor are defined here because the header only declares Frame and
// gl::Renderer, and unique_ptr needs the full types to delete them.
RenderSystem::RenderSystem() : frame_(std::make_unique<Frame>()) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::AddOverlay(int order, std::function<void(World&)> pass) {
  overlays_.emplace_back(order, std::move(pass));
  // Passes of equal order keep the order in which they were added.
  std::stable_sort(overlays_.begin(), overlays_.end(), [](auto& a, auto& b) { return a.first < b.first; });
}

void RenderSystem::RunOverlays(World& world) {
  // A pass must not call AddOverlay, which would change the list during this loop.
  for (auto& [order, pass] : overlays_) pass(world);
}

void RenderSystem::Render(World& world) {
  stats_ = {};
  // GL object names belong to the context that made them. When the context has changed, the old
  // renderer is abandoned before it is destroyed, and a new one is made below once a context is
  // current.
  if (gl_ && gl_->contextId() != gl::CurrentContextId()) {
    gl_->Abandon();
    gl_.reset();
  }
  if (!gl_ && gl::CurrentContextId() != 0) gl_ = std::make_unique<gl::Renderer>();
  if (!gl_ || !gl_->ready()) {
    RunOverlays(world);
    // Without this the list would carry over into the next frame, since nothing draws it here.
    Draw2D::Clear();
    return;
  }
  auto cameras = Camera::allCameras();
  // With no camera nothing else would clear the frame, so it is made black before the overlays are
  // drawn.
  if (cameras.empty()) {
    gl_->BeginFrame(Screen::width, Screen::height, {});
    gl_->Clear(true, Color::Black(), true);
  }
  for (Camera* cam : cameras) DrawCamera(*cam);
  RunOverlays(world);
  // The passes have just filled this list, so it is drawn after them, and its batches are counted
  // before it is cleared.
  gl_->DrawOverlay(Draw2D::List(), Screen::width, Screen::height);
  stats_.drawCalls += int(Draw2D::List().batches.size());
  Draw2D::Clear();
  gl_->EndFrame();
}

// Gathers into the frame lists, sorts, uploads once, then draws by offset. The camera's position
// and direction must be set before anything is added, because DepthOf reads them.
void RenderSystem::DrawCamera(Camera& cam) {
  Frame& f = *frame_;
  f.Reset();
  f.cameraPosition = cam.transform().position();
  f.cameraForward = cam.transform().forward();

  gl::FrameUniforms u;
  u.viewProj = cam.projectionMatrix() * cam.worldToCameraMatrix();
  u.cameraPosition = f.cameraPosition;
  if (Light* light = Light::Main()) {
    u.lightDirection = light->transform().forward();
    u.lightColor = light->color * light->intensity;
  }
  u.ambient = RenderSettings::ambientLight;
  u.fog = RenderSettings::fog;
  u.fogStart = RenderSettings::fogStartDistance;
  u.fogEnd = RenderSettings::fogEndDistance;
  u.fogColor = RenderSettings::fogColor;
  gl_->BeginFrame(Screen::width, Screen::height, u);
  // Skybox is cleared to the background colour just like SolidColor. Of the remaining modes, all
  // but Nothing still clear depth.
  bool clearColor = cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Skybox;
  gl_->Clear(clearColor, cam.backgroundColor, cam.clearFlags != CameraClearFlags::Nothing);

  // Stands in for an empty material list and for null entries in one.
  static const Material kDefault("Standard");
  for (Renderer* r : Renderer::Active()) {
    if (!r->isVisible) continue;
    // Sprites are told apart first and never reach the mesh path, even when they have no sprite
    // set.
    if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) {
      if (sr->sprite) f.AddSprite(*sr);
      continue;
    }
    auto* filter = r->entity().GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) continue;
    const Mat4& model = r->transform().localToWorldMatrix();
    Vec3 pos = model.GetPosition();
    if (r->sharedMaterials.empty()) f.AddMesh(filter->sharedMesh, kDefault, model, pos, r->sortingOrder);
    for (const auto& m : r->sharedMaterials)
      f.AddMesh(filter->sharedMesh, m ? *m : kDefault, model, pos, r->sortingOrder);
  }
  for (TextMesh* t : TextMesh::Active()) f.AddText(*t);

  // Opaque batches in queue order (the map's key starts with the queue).
  std::vector<std::pair<size_t, size_t>> ranges;  // batch -> first instance
  // Batches are stored in the order they were first met but laid out here in key order, so each
  // start is recorded: batches of 3 and 2 instances start at 0 and 3.
  for (auto& [key, index] : f.batchIndex) {
    ranges.emplace_back(index, f.instances.size());
    auto& inst = f.batches[index].instances;
    f.instances.insert(f.instances.end(), inst.begin(), inst.end());
  }
  // Farther items come first within a queue. The sorting order counts only at exactly equal depth,
  // and full ties keep the order of gathering.
  std::stable_sort(f.blended.begin(), f.blended.end(), [](const BlendItem& a, const BlendItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.order < b.order;
  });
  size_t blendedStart = f.instances.size();
  f.sortedQuads.clear();
  for (BlendItem& item : f.blended) {
    if (item.mesh) {
      // Appended in sorted order after the opaque instances, so the drawing loop can find them
      // with a running counter.
      f.instances.push_back(item.instance);
    } else {  // quads re-laid in drawing order, so neighbours can merge
      // The old firstQuad points into quads and must be read before it is replaced by the position
      // in sortedQuads.
      auto from = f.quads.begin() + std::ptrdiff_t(item.firstQuad * 4);
      item.firstQuad = f.sortedQuads.size() / 4;
      f.sortedQuads.insert(f.sortedQuads.end(), from, from + std::ptrdiff_t(item.quadCount * 4));
    }
  }
  gl_->UploadInstances(f.instances);
  gl_->UploadQuads(f.sortedQuads);

  for (auto [index, first] : ranges) {
    const Batch& b = f.batches[index];
    gl_->DrawMesh(b.mesh, b.state, first, b.instances.size());
    ++stats_.drawCalls;
    stats_.instances += int(b.instances.size());
  }
  // Blended items in order; neighbours with the same mesh (or quads) and state merge.
  size_t inst = blendedStart;
  for (size_t i = 0; i < f.blended.size();) {
    const BlendItem& a = f.blended[i];
    size_t j = i + 1, count = a.mesh ? 1 : a.quadCount;
    // Only direct neighbours merge, so the back-to-front order holds. Sprite, text and sprite with
    // 1, 5 and 1 quads and equal state become one draw of 7 quads.
    while (j < f.blended.size() && f.blended[j].mesh == a.mesh && f.blended[j].state == a.state &&
           (a.mesh || f.blended[j].firstQuad == a.firstQuad + count)) {
      count += a.mesh ? 1 : f.blended[j].quadCount;
      ++j;
    }
    if (a.mesh) {
      gl_->DrawMesh(a.mesh, a.state, inst, count);
      // Moves on for meshes only, as quads take no place in the instance list.
      inst += count;
      stats_.instances += int(count);
    } else {
      gl_->DrawQuads(a.firstQuad, count, a.state);
      stats_.quads += int(count);
    }
    ++stats_.drawCalls;
    i = j;
  }
}

}  // namespace engine
