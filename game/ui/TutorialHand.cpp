// The hand's loop along its sampled path.
#include "game/ui/TutorialHand.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "toolkit/curves/Crv.h"

using namespace engine;

// Samples the path once at the start, then each update places the hand before advancing the
// distance, so the first one shows the path's first point.
void TutorialHand::Start() { lis = Crv::CatmullRomSpline(points, smooth, spacing, true); }

void TutorialHand::Update() {
  if (Entity* hand = handTf.Get(); hand && !lis.empty())
    hand->transform().SetPosition(tf().TransformPoint(GetPoint(dis)));
  dis += DT() * speed;
}

Vec3 TutorialHand::GetPoint(float d) const {
  const int n = int(lis.size());
  if (n == 0 || spacing <= 0) return n ? lis[0] : Vec3{};
  const int steps = int(std::floor(d / spacing));
  const int i = ((steps % n) + n) % n;
  const int j = (i + 1) % n;
  // With spacing 10, four samples and d = 37, steps is 3, so i = 3, j wraps to 0 and u = 0.7: the
  // hand is 70% of the way from the last sample back to the first.
  const float u = Clamp01(std::fmod(d, spacing) / spacing);
  return lis[i] + (lis[j] - lis[i]) * u;
}
