// An autoplayed run of --levels N: the autoplayer at the controls, and the scorekeeper
// that watches each level's start and end through the game's own results (state,
// level, budget), prints a line per level and a summary, and says when the run is done.
// Hooks let a test watch each level from inside the process.
#pragma once
#include <functional>
#include <iosfwd>
#include <vector>

#include "app/LevelWatch.h"
#include "app/Options.h"
#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/LevelReport.h"

namespace engine {
class World;
}

struct AutoplayHooks {
  std::function<void(engine::World&)> levelStarted;  // the frame the run starts
  std::function<void(engine::World&, const LevelRecord&)> levelEnded;
};

class AutoplayRun {
 public:
  AutoplayRun(const Options& options, std::ostream& out, AutoplayHooks hooks = {});
  // Before the world's step: the autoplayer's input for this frame.
  void BeforeStep(engine::World& world) { player_.Act(world); }
  // After it: notes a level's start or end. True once the asked levels are played.
  bool AfterStep(engine::World& world);
  void PrintSummary();
  const std::vector<LevelRecord>& records() const { return records_; }

 private:
  Autoplayer player_;
  std::ostream& out_;
  AutoplayHooks hooks_;
  int levels_;
  LevelWatch watch_;
  std::vector<LevelRecord> records_;
};
