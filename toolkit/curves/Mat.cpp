// Mat: the rendering-mode table of the standard material. The engine draws by "_Mode",
// so the mode is set through the material itself and the blend properties beside it.
#include "toolkit/curves/Mat.h"

#include "engine/render/Renderers.h"

using namespace engine;

namespace Mat {

namespace {

// Blend factors as the standard material numbers them: 0 zero, 1 one, 5 source alpha,
// 10 one minus source alpha. A queue of -1 leaves it to the shader.
struct ModeSetup {
  int srcBlend, dstBlend, zWrite, queue;
};

constexpr ModeSetup kModes[] = {
    {1, 0, 1, -1},                         // Opaque
    {1, 0, 1, RenderQueue::AlphaTest},     // Cutout
    {5, 10, 0, RenderQueue::Transparent},  // Fade
    {1, 10, 0, RenderQueue::Transparent},  // Transparent (premultiplied alpha)
};

}  // namespace

std::shared_ptr<Material> FindName(Entity& go, std::string_view name) {
  Renderer* renderer = go.GetComponent<Renderer>();
  if (!renderer) return nullptr;
  for (const std::shared_ptr<Material>& m : renderer->materials())
    if (m && std::string_view(m->name).starts_with(name)) return m;
  return nullptr;
}

void RenMode(Material& mat, RenderingMode rm) {
  int idx = static_cast<int>(rm);
  if (idx < 0 || idx > 3) return;
  const ModeSetup& s = kModes[idx];
  mat.SetRenderMode(static_cast<RenderMode>(idx));  // "_Mode" and the alpha keywords
  mat.SetInt("_SrcBlend", s.srcBlend);
  mat.SetInt("_DstBlend", s.dstBlend);
  mat.SetInt("_ZWrite", s.zWrite);
  mat.SetRenderQueue(s.queue);
}

}  // namespace Mat
