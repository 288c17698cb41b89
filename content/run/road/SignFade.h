// SignFade: keeps a landmark's lettering as see-through as the arch it is painted on,
// so the words do not hang solid in front of the camera while the arch fades.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class TransparentObject;

namespace road {

class SignFade : public engine::Behaviour {
 public:
  engine::Ref<TransparentObject> arch;  // the occluder whose state the text follows

  void LateUpdate() override;
};

}  // namespace road
