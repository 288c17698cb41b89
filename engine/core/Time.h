// Frame timing, written by the frame loop and read by everyone. Seconds throughout.
// deltaTime is the scaled frame time, clamped to maximumDeltaTime before scaling;
// inside FixedUpdate it reads fixedDeltaTime.
#pragma once

namespace engine {

struct Time {
  static inline float deltaTime = 0;
  static inline float unscaledDeltaTime = 0;
  static inline float fixedDeltaTime = 0.02f;
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline float timeScale = 1;
  static inline float time = 0;  // scaled game time since the world started
  static inline float unscaledTime = 0;
  static inline float fixedTime = 0;
  static inline float realtimeSinceStartup = 0;
  static inline int frameCount = 0;
  static inline int targetFrameRate = 60;
  static inline bool inFixedTimeStep = false;
};

}  // namespace engine
