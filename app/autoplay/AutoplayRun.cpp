// The scorekeeper: level boundaries from the game state's changes.
#include "app/autoplay/AutoplayRun.h"

#include <ostream>
#include <random>

#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/core/LevelSpawner.h"

namespace {
uint64_t CarelessSeed(const Options& o) { return o.seed ? *o.seed : std::random_device{}(); }
}  // namespace

AutoplayRun::AutoplayRun(const Options& options, std::ostream& out, AutoplayHooks hooks)
    : player_(options.autoplayStyle, CarelessSeed(options)), out_(out), hooks_(std::move(hooks)),
      levels_(options.levels) {}

bool AutoplayRun::AfterStep(engine::World& world) {
  const GameState state = GameController::State;
  const bool started = state == GameState::Playing && lastState_ == GameState::Starting;
  const bool ended = lastState_ == GameState::Playing &&
                     (state == GameState::LevelCompleted || state == GameState::GameOver);
  lastState_ = state;
  if (started) {
    current_ = {GameController::Level, A::LS().playerBudget, 0, 0, 0, false};
    if (hooks_.levelStarted) hooks_.levelStarted(world);
  }
  if (!ended) return false;
  current_.finishBudget = A::LS().playerBudget;
  current_.bought = player_.memory().bought();
  current_.sold = player_.memory().sold();
  current_.completed = state == GameState::LevelCompleted;
  records_.push_back(current_);
  out_ << FormatLevelLine(current_) << std::endl;
  if (hooks_.levelEnded) hooks_.levelEnded(world, current_);
  return static_cast<int>(records_.size()) >= levels_;
}

void AutoplayRun::PrintSummary() { out_ << FormatSummary(records_) << std::endl; }
