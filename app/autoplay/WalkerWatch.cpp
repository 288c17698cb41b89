// Walker tracking: drift measured while the road moves (walkers stand still with it),
// smoothed because their pace changes from frame to frame.
#include "app/autoplay/WalkerWatch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kWatchAhead = 22;    // walkers further away are not a worry yet
constexpr float kBehind = -1.2f;     // passed walkers still touch until this far behind
constexpr float kClearance = 1.25f;  // half widths of both volumes, and room to spare
constexpr float kCloseAhead = 4;     // this close, never cross a walker's path
// Walkers cross at about 2 units a second while the road brings them at 12: before
// one has been measured, it is taken to head for the far side at that pace.
constexpr float kFirstGuessDrift = 2.0f / 12.0f;
constexpr float kSmoothing = 0.15f;
constexpr float kLanes[] = {0, -0.75f, 0.75f, -1.5f, 1.5f};

}  // namespace

void WalkerWatch::Update(const Sight& sight) {
  std::map<int, Track> next;
  for (const SeenWalker& w : sight.walkers) {
    Track t{w.x, w.ahead, w.x > 0 ? -kFirstGuessDrift : kFirstGuessDrift, false};
    if (auto old = walkers_.find(w.id); old != walkers_.end()) {
      t.drift = old->second.drift;
      t.measured = old->second.measured;
      float came = old->second.ahead - w.ahead;
      if (came > 0.01f) {
        float drift = (w.x - old->second.x) / came;
        t.drift = t.measured ? t.drift + kSmoothing * (drift - t.drift) : drift;
        t.measured = true;
      }
    }
    next[w.id] = t;
  }
  walkers_ = std::move(next);
}

float WalkerWatch::PredictX(const SeenWalker& w) const {
  auto t = walkers_.find(w.id);
  float drift = t == walkers_.end() ? (w.x > 0 ? -kFirstGuessDrift : kFirstGuessDrift) : t->second.drift;
  return w.ahead > 0 ? w.x + drift * w.ahead : w.x;
}

bool WalkerWatch::Blocked(const Sight& sight, float lane) const {
  for (const SeenWalker& w : sight.walkers) {
    if (w.ahead < kBehind || w.ahead > kWatchAhead) continue;
    if (std::fabs(PredictX(w) - lane) < kClearance) return true;
    bool between = (w.x - sight.x) * (w.x - lane) < 0;
    if (w.ahead < kCloseAhead && between) return true;
  }
  return false;
}

float WalkerWatch::SafeLane(const Sight& sight, float wanted) const {
  if (!Blocked(sight, wanted)) return wanted;
  float best = sight.x, bestGap = 1e9f;
  for (float lane : kLanes)
    if (float gap = std::fabs(lane - wanted); gap < bestGap && !Blocked(sight, lane)) best = lane, bestGap = gap;
  return best;
}
