// Switching an occluder's own material between opaque and see-through.
#include "game/run/TransparentObject.h"

#include "engine/render/Renderers.h"

using namespace engine;

// Start reads the renderer's colour once; ChangeTransparency then alters only the alpha of that
// stored copy and writes it back, so red, green and blue keep their starting values.
void TransparentObject::Start() {
  rend = go().GetComponent<Renderer>();
  if (Renderer* r = rend.Get()) materialColor = r->material().color();
}

void TransparentObject::ChangeTransparency(bool isTransparent) {
  if (isTransparent == transparent) return;
  transparent = isTransparent;
  materialColor.a = transparent ? kSeeThroughAlpha : 1.0f;
  if (Renderer* r = rend.Get()) r->material().SetColor(materialColor);
}
