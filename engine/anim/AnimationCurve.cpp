// Hermite evaluation of keyed curves and the ready-made curves.
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  float dt = b.time - a.time;
  // An infinite tangent marks a step: the segment holds a's value until b's time, and infinity
  // stays out of the sums below.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float s = (time - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so dt scales them to the segment's 0...1 range.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
  // Keys may come in any order; of two with equal times the first wins.
  for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({{t0, v1, 0, 0}});
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero below; the single key keeps the end value.
  if (t0 == t1) return AnimationCurve({{t0, v1, 0, 0}});
  float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) { return Linear(t0, value, t1, value); }

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The checks above leave time strictly between the first and last keys, so both neighbours
  // exist; NaN would have reached end() here.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(Keyframe key) {
  auto at =
      std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  // Refusing a second key at the same time keeps dt above zero in Hermite.
  if (at != keys_.end() && at->time == key.time) return -1;
  return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

}  // namespace engine
