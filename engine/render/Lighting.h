// Light in the scene: directional lights (the first enabled one lights lit materials,
// shining along its entity's forward axis), the ambient colour and linear fog.
#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Directional };

class Light : public Component {
 public:
  Light();
  ~Light() override;
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1;
  // The first enabled light of the current world, or null.
  static Light* Main();
};

enum class FogMode { Linear };

struct RenderSettings {
  static inline Color ambientLight{0.45f, 0.47f, 0.52f, 1};
  static inline bool fog = false;
  static inline FogMode fogMode = FogMode::Linear;
  static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
  static inline float fogStartDistance = 0;  // world units from the camera
  static inline float fogEndDistance = 300;
};

}  // namespace engine
