// Material properties, the shader table and the standard shader's blend modes.
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// Stores a material's settings by property name and works out from them how it is drawn. The
// shader name selects a row of traits; these and "_Mode" decide renderMode(), which decides
// renderQueue() unless a queue was set by hand. Derived values are not cached, so an edit shows at
// the next query.
struct ShaderTraits {
  std::string_view name;
  bool lit;
  bool blended;  // a transparent shader: always blends by alpha
};

// "Standard" has to stay first, because Traits falls back to entry 0 for an unknown name.
constexpr ShaderTraits kShaders[] = {
    {"Standard", true, false},        {"Unlit/Color", false, false},
    {"Unlit/Texture", false, false},  {"Unlit/Transparent", false, true},
    {"Sprites/Default", false, true}, {"Legacy Shaders/Transparent/Diffuse", true, true},
};

const ShaderTraits& Traits(const std::string& name) {
  for (const auto& t : kShaders)
    if (t.name == name) return t;
  static std::set<std::string, std::less<>> warned;
  // insert reports true only for a name not seen before, so each unknown shader is logged once
  // although Traits runs on every query.
  if (warned.insert(name).second) Log::Warning("unknown shader \"" + name + "\"; drawing it as \"Standard\"");
  return kShaders[0];
}

}  // namespace

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {
  colors_["_Color"] = Color::White();
  floats_["_Cutoff"] = 0.5f;
  floats_["_Mode"] = 0;
  floats_["_Glossiness"] = 0.5f;
}

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  if (it != colors_.end()) return it->second;
  return property == "_Color" ? Color::White() : Color::Clear();
}

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasProperty(std::string_view property) const {
  // "_MainTex" counts as present even when no texture is set; it lives in mainTexture, outside the
  // map.
  return colors_.count(property) || floats_.count(property) || textures_.count(property) || property == "_MainTex";
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> t) {
  // Routing this name to the public field keeps one copy, whichever way the texture is set.
  if (property == "_MainTex")
    mainTexture = std::move(t);
  else
    textures_[std::string(property)] = std::move(t);
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
  if (property == "_MainTex") return mainTexture;
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

bool Material::isLit() const { return Traits(shader).lit; }

RenderMode Material::renderMode() const {
  // A blended shader ignores "_Mode" altogether.
  if (Traits(shader).blended) return RenderMode::Fade;
  int mode = int(GetFloat("_Mode"));
  // The float may hold anything, so values outside the enum are drawn as opaque.
  if (mode < 0 || mode > 3) return RenderMode::Opaque;
  return RenderMode(mode);
}

int Material::renderQueue() const {
  // Zero counts as a queue set by hand; only negative values fall through to the mode.
  if (renderQueue_ >= 0) return renderQueue_;
  switch (renderMode()) {
    case RenderMode::Opaque:
      return RenderQueue::Geometry;
    case RenderMode::Cutout:
      return RenderQueue::AlphaTest;
    default:
      return RenderQueue::Transparent;
  }
}

void Material::SetRenderMode(RenderMode mode) {
  SetFloat("_Mode", float(int(mode)));
  // All three are cleared first so that at most one stays on; Opaque leaves none.
  DisableKeyword("_ALPHATEST_ON");
  DisableKeyword("_ALPHABLEND_ON");
  DisableKeyword("_ALPHAPREMULTIPLY_ON");
  if (mode == RenderMode::Cutout) EnableKeyword("_ALPHATEST_ON");
  if (mode == RenderMode::Fade) EnableKeyword("_ALPHABLEND_ON");
  if (mode == RenderMode::Transparent) EnableKeyword("_ALPHAPREMULTIPLY_ON");
  // This discards a queue set by hand, so SetRenderQueue has to come after SetRenderMode to last.
  renderQueue_ = -1;
}

}  // namespace engine
