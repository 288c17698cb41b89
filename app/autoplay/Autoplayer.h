// The autoplayer: a finger on the screen. Each frame, before the world steps, it looks
// at the scene (Sight) and feeds pointer events through engine::Input, as a touch
// would: a tap on PLAY, one press held on the road and dragged sideways to steer, a
// tap on the result screen's replay button. The careful or careless player decides
// where to steer. Pixels from the bottom left of the game screen.
#pragma once
#include <cstdint>

#include "app/Options.h"
#include "app/autoplay/CarefulPlayer.h"
#include "app/autoplay/CarelessPlayer.h"
#include "app/autoplay/TradeMemory.h"
#include "engine/math/Vector.h"

namespace engine {
class World;
}

class Autoplayer {
 public:
  Autoplayer(AutoplayStyle style, uint64_t seed) : style_(style), careless_(seed) {}
  // Looks and feeds this frame's pointer events; call after Input::BeginFrame.
  void Act(engine::World& world);
  // What it saw of its own trading this level.
  const TradeMemory& memory() const { return memory_; }

 private:
  void Tap(engine::Vec2 at, int& frames);
  void Release();
  void Steer(const Sight& sight);

  AutoplayStyle style_;
  CarefulPlayer careful_;
  CarelessPlayer careless_;
  TradeMemory memory_;
  SightIndex index_;
  int characterId_ = 0;  // the character of the level being played
  bool holding_ = false;
  float pointerX_ = 0, anchorX_ = 0;  // anchor: where the pointer stands for the road's middle
  int stillFrames_ = 0;
  int menuFrames_ = 0, resultFrames_ = 0;
};
