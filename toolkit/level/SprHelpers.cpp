// Sprite helpers beside the level reader: the texture behind a sprite, and a sprite
// that shows a whole texture.
#include "engine/core/Log.h"
#include "toolkit/level/ALevel.h"

using namespace engine;

namespace A {

std::shared_ptr<Texture2D> SprTex(const std::shared_ptr<Sprite>& spr) { return spr ? spr->texture : nullptr; }

std::shared_ptr<Sprite> TexSpr(const std::shared_ptr<Texture2D>& tex) {
  if (!tex) {
    Log::Warning("TexSpr: no texture; no sprite made");
    return nullptr;
  }
  return Sprite::Create(tex, Rect(0, 0, float(tex->width()), float(tex->height())), {0.5f, 0.5f});
}

}  // namespace A
