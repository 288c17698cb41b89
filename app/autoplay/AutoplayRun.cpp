// The scorekeeper: a line per level the watch sees end, with the autoplayer's fruit counts.
#include "app/autoplay/AutoplayRun.h"

#include <ostream>
#include <random>

namespace {
// Turns the level changes that LevelWatch reports after each step into hook calls, printed lines
// and stored records. The number of stored records decides when the run is over, and the summary
// is made from them.
uint64_t CarelessSeed(const Options& o) { return o.seed ? *o.seed : std::random_device{}(); }
}  // namespace

AutoplayRun::AutoplayRun(const Options& options, std::ostream& out, AutoplayHooks hooks)
    : player_(options.autoplayStyle, CarelessSeed(options)),
      out_(out),
      hooks_(std::move(hooks)),
      levels_(options.levels) {}

bool AutoplayRun::AfterStep(engine::World& world) {
  const LevelWatch::Change change = watch_.AfterStep();
  if (change == LevelWatch::Change::Started && hooks_.levelStarted) hooks_.levelStarted(world);
  if (change != LevelWatch::Change::Ended) return false;
  LevelRecord& record = watch_.current();
  // The watch leaves both counts at 0, so they are filled in before the record is copied, printed
  // and handed to the hook.
  record.bought = player_.memory().bought();
  record.sold = player_.memory().sold();
  records_.push_back(record);
  out_ << FormatLevelLine(record) << std::endl;
  if (hooks_.levelEnded) hooks_.levelEnded(world, record);
  return static_cast<int>(records_.size()) >= levels_;
}

void AutoplayRun::PrintSummary() { out_ << FormatSummary(records_) << std::endl; }
