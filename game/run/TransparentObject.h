// TransparentObject: an occluder that can turn see-through. Records its renderer's own
// material colour when first activated and switches that colour's alpha between 1 and
// 0.1; the material's shader must blend by alpha (scene content).
#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "game/core/MB.h"

namespace engine {
class Renderer;
}

class TransparentObject : public MB {
 public:
  static constexpr float kSeeThroughAlpha = 0.1f;

  void Start() override;
  // Does nothing when already in that state.
  void ChangeTransparency(bool transparent);
  bool IsTransparent() const { return transparent; }

 private:
  engine::Ref<engine::Renderer> rend;
  engine::Color materialColor = engine::Color::White();
  bool transparent = false;
};
