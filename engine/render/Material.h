// Materials: a shader by name, colours, floats and ints by property name, keywords, a
// render queue and a main texture. Renderers share materials by shared_ptr; a renderer's
// material() makes that renderer its own copy first, so edits reach only that renderer.
//
// Shaders: "Standard" (lit; "_Mode" 0 opaque, 1 cutout with "_Cutoff", 2 fade, 3
// transparent), "Unlit/Color", "Unlit/Texture", "Unlit/Transparent", "Sprites/Default"
// and "Legacy Shaders/Transparent/Diffuse". An unknown name draws as "Standard".
// Properties read: "_Color" (tint, alpha blends in fade and transparent), "_Cutoff",
// "_EmissionColor" (with keyword "_EMISSION"), "_MainTex" (the main texture).
// Queues: opaque 2000, cutout 2450, blended 3000; a queue above 2500 draws after all
// opaque objects, sorted back to front, without writing depth.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

enum class RenderMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

namespace RenderQueue {
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Material {
 public:
  explicit Material(std::string shaderName = "Standard");

  std::string name;
  std::string shader;

  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  void SetColor(std::string_view property, Color c) { colors_[std::string(property)] = c; }
  // A property never set reads as transparent black (or white for "_Color").
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float v) { floats_[std::string(property)] = v; }
  float GetFloat(std::string_view property) const;
  void SetInt(std::string_view property, int v) { SetFloat(property, float(v)); }
  int GetInt(std::string_view property) const { return int(GetFloat(property)); }
  bool HasProperty(std::string_view property) const;

  void EnableKeyword(std::string_view k) { keywords_.insert(std::string(k)); }
  void DisableKeyword(std::string_view k) { keywords_.erase(std::string(k)); }
  bool IsKeywordEnabled(std::string_view k) const { return keywords_.count(std::string(k)) > 0; }
  const std::set<std::string, std::less<>>& shaderKeywords() const { return keywords_; }

  std::shared_ptr<Texture2D> mainTexture;
  void SetTexture(std::string_view property, std::shared_ptr<Texture2D> t);
  std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;

  // -1 means "from the shader and mode".
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  int renderQueue() const;

  // The standard shader's blend modes: sets "_Mode", the matching keywords
  // (_ALPHATEST_ON, _ALPHABLEND_ON, _ALPHAPREMULTIPLY_ON) and the default queue.
  void SetRenderMode(RenderMode mode);
  // From "_Mode" (any shader); always blended for the transparent and sprite shaders.
  RenderMode renderMode() const;
  bool isLit() const;

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
  int renderQueue_ = -1;
};

}  // namespace engine
