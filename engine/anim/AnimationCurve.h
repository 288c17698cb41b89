// Keyed animation curves: cubic Hermite between neighbouring keys, the tangents scaled
// by the key interval; before the first key and after the last the end values hold.
// An infinite tangent makes a step (the left key's value holds until the next key).
#pragma once
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key, value units per time unit
  float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(const std::vector<Keyframe>& keys);

  // Zero tangents at both ends (a smoothstep): EaseInOut(0, 0, 1, 1) is 0.5 at 0.5.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // A straight line: both tangents are the slope between the two keys.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  // Inserts in time order; returns the key's index, or -1 when a key already has that time.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

 private:
  std::vector<Keyframe> keys_;  // sorted by time, no two at the same time
};

}  // namespace engine
