// LevelWatch: the start and end of each level, seen from outside the game after each
// frame through its own results: the state turning Playing after Starting, then
// LevelCompleted or GameOver; the level and the budget at both ends.
#pragma once
#include "app/autoplay/LevelReport.h"
#include "game/Enum.h"

class LevelWatch {
 public:
  enum class Change { None, Started, Ended };

  // After the world's step: what this frame changed. On Ended, current() holds the
  // finished level's record (its fruit counts are left to the caller).
  Change AfterStep();
  LevelRecord& current() { return current_; }
  // A level has started and not ended yet.
  bool playing() const { return playing_; }

 private:
  GameState lastState_ = GameState::Starting;
  bool playing_ = false;
  LevelRecord current_;
};
