// Landmark lettering that fades with its arch.
#include "content/run/road/SignFade.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/Entity.h"
#include "game/run/TransparentObject.h"

using namespace engine;

namespace road {

// Copies the arch's state to the lettering's alpha in LateUpdate, and leaves the text alone when
// the arch or the text component is absent.
void SignFade::LateUpdate() {
  TransparentObject* occluder = arch.Get();
  TextMesh* text = entity().GetComponent<TextMesh>();
  if (!occluder || !text) return;
  text->color.a = occluder->IsTransparent() ? TransparentObject::kSeeThroughAlpha : 1.0f;
}

}  // namespace road
